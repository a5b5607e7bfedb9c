/*
 * Builds the about dialog: a coloured band across the top, a picture, a fixed caption, the title
 * passed in shown in a larger bold font, two notice paragraphs read from a resource text, and an
 * "Esci" button that accepts the dialog. avvisi always yields at least two strings, so testi[0]
 * and testi[1] can be read without checks. posiz_ goes to SalvaPosiz once every child exists, and
 * the same vector goes to Ridimensiona on each resize; each show calls CentraForm and then
 * TieniNelloSchermo.
 */
#include "app/Informazioni.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace miradux {

namespace {
QStringList avvisi() {
    QFile f(":/testi/informazioni.txt");
    // A resource that cannot be opened gives two empty notices, so the dialog still builds with
    // blank text.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {QString(), QString()};
    // Paragraphs are split on blank lines, so "A\n\nB\n\nC" gives three parts and only the first
    // two are shown. An empty file trims to "", which splits to one empty part and is padded to
    // two.
    QStringList p = QString::fromUtf8(f.readAll()).trimmed().split("\n\n");
    while (p.size() < 2) p << QString();
    return p;
}

QLabel* etichetta(QWidget* parent, const char* nome, const QString& testo, const QRect& g) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(nome);
    l->setGeometry(g);
    l->setWordWrap(true);
    return l;
}
}  // namespace

Informazioni::Informazioni(const QString& titolo, QWidget* parent) : QDialog(parent) {
    setObjectName("Informazioni");
    setWindowTitle("Informazioni");
    resize(560, 380);
    const QStringList testi = avvisi();

    auto* banda = etichetta(this, "Label3", QString(), QRect(0, 0, 560, 16));
    banda->setAutoFillBackground(true);
    banda->setStyleSheet("background-color: #000080;");

    auto* img = etichetta(this, "Image1", QString(), QRect(20, 36, 140, 140));
    img->setPixmap(QPixmap(":/immagini/sezione.png"));
    img->setScaledContents(true);

    etichetta(this, "Label1", "PROGRAMMA  ", QRect(180, 40, 360, 24));
    auto* nome = etichetta(this, "nome", titolo, QRect(180, 68, 360, 36));
    QFont f = nome->font();
    // The title is six points larger than the label's default font, for example 9 becomes 15.
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    nome->setFont(f);

    etichetta(this, "Label7", testi[0], QRect(20, 190, 520, 80));
    etichetta(this, "Label4", testi[1], QRect(20, 275, 520, 50));

    auto* ok = new QPushButton("Esci", this);
    ok->setObjectName("OKbutton");
    ok->setGeometry(230, 335, 100, 30);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    SalvaPosiz(this, posiz_);
}

void Informazioni::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CentraForm(this);
    TieniNelloSchermo(this);
}

void Informazioni::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Ridimensiona(this, posiz_);
}

}  // namespace miradux
