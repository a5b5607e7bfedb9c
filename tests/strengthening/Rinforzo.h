#pragma once
// What the strengthening-dialog tests share: a new project of either edition on a
// rectangular beam, choices made in the lists as the user makes them, typing into a box and
// leaving it, waiting for a nested modal dialog, and the picture of a dialog for a person to
// look at; archive files read and written byte for byte.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "widgets/CasellaNumerica.h"
#include "checks/TAGLIO.h"
#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"

namespace miradux::prova {

inline constexpr double Grado = 3.14159265359 / 180;  // the program's degree

// A new project of edition `ed` with the eight built-in products, messages recorded.
inline void nuovoProgetto(Progetto& P, const std::string& ed, RecordingSink& sink) {
    P.Separatore = '.';
    P.Edizione = ed;
    P.Messaggi = &sink;
    Init(P);
    InizArchivio(P.Archivio);
}

// One layer b × h (m) with a bar level 0.05 m above the bottom: HuI = h − 0.05.
inline void trave(Progetto& P, double b, double h) {
    SezCAP& S = P.Sezione();
    S.Nt = 1;
    S.setTr(1, 1, b);
    S.setTr(1, 2, b);
    S.setTr(1, 3, h);
    S.Nl = 1;
    S.setAf(1, 1, 2);
    S.setAf(1, 2, 0.016);
    S.setAf(1, 3, AreaLivello(1, 0.016));
    S.setAf(1, 4, 0.05);
    S.setAf(1, 5, AreaLivello(2, 0.016));
}

// Bottom strips of product `flessione` and wraps of product `taglio` with sizes of the
// project's own, unlike any built-in product: one strip 12 cm wide of 2 plies of 0.3 mm
// (0.12 × 0.0006 = 7.2e-5 m²), and wraps 8 cm wide, 0.2 mm thick, at 20 cm with the fibres at
// 90° (0.08 × 0.0002 / (0.20 / 100) = 0.008 m²).
inline void nastriPropri(Progetto& P, int flessione, int taglio) {
    SezCAP& S = P.Sezione();
    S.setKRinf(SezCAP::RinfInf, flessione);
    S.setNStrati(SezCAP::RinfInf, 2);
    S.setNstrisce(SezCAP::RinfInf, 1);
    S.setBfRinf(SezCAP::RinfInf, 0.12);
    S.setspRinf(SezCAP::RinfInf, 0.0006);
    S.setArinf(SezCAP::RinfInf, 0.12 * 0.0006);
    TAGLIO& T = P.VerTaglio();
    T.KRinf = taglio;
    T.NStrati = 1;
    T.BfRinf = 0.08;
    T.spRinf = 0.0002;
    T.PasRinf = 0.20;
    T.beta = 90 * Grado;
    T.pasRinf1 = TAGLIO::PassoTrasversale(T.PasRinf, T.beta);
    T.pasRinf2 = TAGLIO::PassoTrasversale(T.PasRinf, T.beta1);
    T.Arinf = 0.08 * 0.0002 / (0.20 / 100);
}

// The user picks row r of the list.
inline void scegli(QComboBox* c, int r) {
    c->setCurrentIndex(r);
    emit c->activated(r);
}

// Types the text into the box (its shown value selected, so replaced) and leaves it for `poi`.
inline void scrivi(CasellaNumerica* c, const char* testo, QWidget* poi) {
    if (c->hasFocus())
        c->selectAll();
    else
        c->setFocus();
    QTest::keyClicks(c, testo);
    poi->setFocus();
}

inline void attendi(const std::function<bool()>& fatto) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs `passo` on the first visible dialog of type D once it is open (a nested modal one).
template <class D>
void quandoAperto(const std::function<void(D&)>& passo) {
    QTimer::singleShot(0, [passo] {
        D* d = nullptr;
        attendi([&d] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* x = qobject_cast<D*>(w); x && x->isVisible()) d = x;
            return d != nullptr;
        });
        if (d) passo(*d);
    });
}

// The dialog's picture, build/tests/dialoghi/<objectName><suffisso>.png.
inline bool fotografa(QWidget* w, const QString& suffisso = {}) {
    const QDir cartella(QCoreApplication::applicationDirPath() + "/dialoghi");
    cartella.mkpath(".");
    return w->grab().save(cartella.filePath(w->objectName() + suffisso + ".png"));
}

// Edition "C" keeps its archive in the application-data folder: the test one, and a folder
// of this process's own, so that tests running side by side never share the file. Removed
// with everything in it at the end.
class CartellaArchivio {
public:
    CartellaArchivio() : nome_(QCoreApplication::applicationName()) {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(nome_ + "-" + QString::number(QCoreApplication::applicationPid()));
        percorso_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
        std::filesystem::remove_all(percorso_);
    }
    ~CartellaArchivio() {
        std::filesystem::remove_all(percorso_);
        QCoreApplication::setApplicationName(nome_);
    }
    CartellaArchivio(const CartellaArchivio&) = delete;
    CartellaArchivio& operator=(const CartellaArchivio&) = delete;
    const std::filesystem::path& percorso() const { return percorso_; }

private:
    QString nome_;
    std::filesystem::path percorso_;
};

// The bytes of a file, and a file written with them (its folder made first).
inline std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline void scriviFile(const std::filesystem::path& p, const std::string& testo) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << testo;
}

// An archive file of four products, one line per value, CR LF; `area3` is the area line of
// product 3.
inline std::string quattroProdotti(const std::string& area3) {
    std::string t = "4\r\n";
    const std::string aree[4] = {"0.000045", "0.00009", area3, "0.000135"};
    for (int i = 0; i < 4; ++i) t += "Prodotto " + std::to_string(i + 1) + "\r\n" + aree[i] + "\r\n0.1\r\n0.00045\r\n";
    return t;
}

// The number a label or box shows, written with the decimal separator sep.
inline double numero(const QString& testo, char sep) {
    std::string t = testo.toStdString();
    return LeggiNum(t, sep);
}

}  // namespace miradux::prova
