#pragma once
// Support of the report tests: a sample project loaded and run as the program does,
// the folder beside the test program where pictures and PDF files go for a person to
// look at, page layouts and the page count of a PDF file.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>

#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "project/Calcolo.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"
#include "report/cPrinterPreview.h"

namespace miradux::prova {

inline std::string Fixture(const char* nome) { return std::string(MIRADUX_FIXTURES) + "/" + nome; }

// The sample project as "Apri" loads it, then "Calcolo": every chapter available.
inline void CaricaECalcola(Progetto& P, const char* nome) {
    P.NomePrg = "Quorin_P MIRADUX";
    P.Versione = "2.1";
    InizArchivio(P.Archivio);
    ASSERT_TRUE(CaricaFile(P, Fixture(nome)).ok) << nome;
    Calcolo(P);
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(P.CalcEseguito(i)) << nome << " chapter " << i;
    P.MStampaAbilitato = true;
}

inline QString Cartella(const char* nome) {
    const QString dir = QCoreApplication::applicationDirPath() + "/" + nome;
    QDir().mkpath(dir);
    return dir;
}

// A4 with the margins of a new printer (10 pt): printable 202.94 × 289.94 mm.
inline QPageLayout PaginaA4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
}
// A5 across (210 × 148 mm) with the same margins: printable 202.94 × 140.94 mm.
inline QPageLayout PaginaA5Orizzontale() {
    return QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
}

// A printer that writes the PDF file `file` on pages of `pagina`.
inline void PreparaPdf(QPrinter& pr, const QString& file, const QPageLayout& pagina = PaginaA4()) {
    pr.setOutputFormat(QPrinter::PdfFormat);
    pr.setOutputFileName(file);
    pr.setPageLayout(pagina);
}

// Page `pagina` of the engine as a 600-dpi printer prints it, at a quarter of its size.
inline QImage ImmaginePagina(const cPrinterPreview& e, int pagina) {
    QImage img(e.dispositivo() / 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    e.DisegnaPagina(p, pagina, QRectF(QPointF(0, 0), QSizeF(img.size())));
    return img;
}

// Page objects of a PDF file ("/Type /Page", not the "/Pages" tree).
inline int PaginePdf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString testo = QString::fromLatin1(f.readAll());
    static const QRegularExpression pagina("/Type\\s*/Page(?![A-Za-z])");
    return static_cast<int>(testo.count(pagina));
}

}  // namespace miradux::prova
