// The rules every data dialog shares, driven through the real widgets: a number typed with a
// comma or a point, a value typed and not yet left when the dialog is closed by its access
// key, Esc, its close box or a button that asks for another dialog, an emptied box, the mouse
// wheel over a list without the focus, and a dialog opened and closed untouched.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "widgets/CasellaNumerica.h"
#include "app/Verifiche.h"
#include "checks/TAGLIO.h"
#include "input/ArmaturaFrm.h"
#include "input/InpGeom.h"
#include "input/SollFrm.h"
#include "materials/MATERIALI.h"
#include "materialdialogs/Carbonio1.h"
#include "materialdialogs/ClsStd.h"
#include "materialdialogs/OptionFrm.h"
#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/Calcolo.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"
#include "project/Riapertura.h"
#include "report/CapitoliRelazione.h"
#include "strengthening/DelFrm.h"
#include "strengthening/InpAllArm.h"
#include "strengthening/TipoRinfTaglio.h"

using namespace miradux;

namespace {

constexpr double Grado = 3.14159265359 / 180;  // the program's degree

void attendi(const std::function<bool()>& fatto) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A project as "Nuovo" leaves it or, given a fixture, as "Apri" leaves it; messages recorded.
struct Banco {
    explicit Banco(char sep, const QString& file = {}) {
        P.Separatore = sep;
        P.Messaggi = &sink;
        P.NomePrg = "Quorin_P MIRADUX";
        P.Versione = "2.1";
        InizArchivio(P.Archivio);
        Init(P);
        if (!file.isEmpty()) caricato = CaricaFile(P, file.toStdString()).ok;
    }
    // Whatever state the dialogs left, it saves and opens again with the same report.
    ~Banco() {
        if (caricato) prova::VerificaRiapertura(P);
    }
    // The bytes "Salva" writes.
    QByteArray salvato() {
        QTemporaryDir dir;
        const QString f = dir.filePath("progetto.tra");
        EXPECT_TRUE(SalvaFile(P, f.toStdString()).ok);
        QFile file(f);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    RecordingSink sink;
    Progetto P;
    bool caricato = true;
};

QString fixture(const char* nome) { return QDir(MIRADUX_FIXTURES).filePath(nome); }

// A data dialog, opened on the project as the main window opens it and shown active.
struct Finestra {
    const char* nome;
    std::function<std::unique_ptr<QDialog>(Progetto&)> crea;
    const char* conferma;  // the button that confirms or leaves
};

template <class D>
std::unique_ptr<QDialog> crea(Progetto& P) {
    return std::make_unique<D>(P);
}

const Finestra Geometria{"InpGeom", crea<InpGeom>, "Ok"};
const Finestra Armatura{"ArmaturaFrm", crea<ArmaturaFrm>, "Ok"};
const Finestra Sollecitazioni{"SollFrm", crea<SollFrm>, "Ok"};
const Finestra Rinforzo{"InpAllArm", crea<InpAllArm>, "Ok"};
const Finestra Delaminazione{"DelFrm", crea<DelFrm>, "Esci"};
const Finestra CementoArmato{"ClsStd", crea<ClsStd>, "Ok"};
const Finestra Fibra{"Carbonio1", crea<Carbonio1>, "Ok"};
const Finestra Risultati{"Verifiche", crea<Verifiche>, "Ok"};
const Finestra Configurazione{"TipoRinfTaglio", crea<TipoRinfTaglio>, "Command1"};
const Finestra Opzioni{"OptionFrm", [](Progetto& P) -> std::unique_ptr<QDialog> {
                           return std::make_unique<OptionFrm>(P.Materiali());
                       },
                       "Command1"};
// Every data and materials dialog, the ones that the strengthening and concrete dialogs
// open included.
const std::vector<const Finestra*> DatiEMateriali{&Geometria, &Armatura,      &Sollecitazioni, &Rinforzo, &Delaminazione,
                                                  &Configurazione, &CementoArmato, &Fibra,    &Opzioni};

std::unique_ptr<QDialog> apri(const Finestra& f, Progetto& P) {
    std::unique_ptr<QDialog> d = f.crea(P);
    d->show();
    QApplication::setActiveWindow(d.get());
    // The results window runs the checks once it has appeared.
    if (auto* v = qobject_cast<Verifiche*>(d.get())) attendi([v] { return v->esecuzioni() > 0; });
    return d;
}

// One box of each dialog: the value it stores, in the unit typed.
struct Casella {
    const Finestra& finestra;
    const char* nome;
    std::function<double(Progetto&)> valore;
    // What the user does before the box is open (the strut angle: the automatic angle
    // ticked and unticked).
    std::function<void(QDialog&)> prepara;
    double numero = 12.5;       // the value typed, as "12,5" and "12.5"
    Qt::Key accesso = Qt::Key_O;  // the access key of the confirming button, none: Key_unknown
    const char* altra = nullptr;  // a button that closes the dialog asking for another one
};

void angoloManuale(QDialog& d) {
    auto* automatico = d.findChild<QCheckBox*>("TetaCheck");
    automatico->click();
    automatico->click();
}

const std::vector<Casella>& Caselle() {
    static const std::vector<Casella> caselle = {
        {Geometria, "BText(0)", [](Progetto& P) { return P.Sezione().Tr(1, 1) * 100; }, {}, 12.5, Qt::Key_O,
         "Command2"},
        {Armatura, "Livello(3)", [](Progetto& P) { return P.Sezione().Af(1, 4) * 100; }, {}, 12.5, Qt::Key_O},
        {CementoArmato, "GamcpText", [](Progetto& P) { return P.Materiali().Gamcp; }, {}, 2.5, Qt::Key_O,
         "Command1"},
        {Fibra, "mrText", [](Progetto& P) { return P.Materiali().mr; }, {}, 12.5, Qt::Key_O, "Command3"},
        {Sollecitazioni, "MuText", [](Progetto& P) { return P.Msd; }, {}, 12.5, Qt::Key_O, nullptr},
        {Rinforzo, "taText", [](Progetto& P) { return P.Sezione().ta * 1000; }, {}, 2.5, Qt::Key_O, nullptr},
        {Delaminazione, "Kcr", [](Progetto& P) { return P.Materiali().Kcr; }, {}, 2.5, Qt::Key_unknown, nullptr},
        {Risultati, "TetaText", [](Progetto& P) { return P.VerTaglio().teta / Grado; }, angoloManuale, 22.5,
         Qt::Key_E, nullptr},
    };
    return caselle;
}

// Opens the dialog of the box on the beam of armata_inferiore.tra, then the box, which
// shows its stored value selected, so that what is typed replaces it.
struct Aperta {
    Aperta(const Casella& c, char sep) : b(sep, fixture("armata_inferiore.tra")) {
        EXPECT_TRUE(b.caricato);
        d = apri(c.finestra, b.P);
        if (c.prepara) c.prepara(*d);
        box = d->findChild<CasellaNumerica*>(c.nome);
        EXPECT_NE(box, nullptr) << c.nome;
        box->setFocus();
        box->selectAll();
    }
    Banco b;
    std::unique_ptr<QDialog> d;
    CasellaNumerica* box = nullptr;
};

QString scritto(double v, char sep) { return QString::number(v).replace('.', sep); }

}  // namespace

TEST(OgniDialogo, ACommaOrAPointIsTheDecimalSeparatorInEitherLocale) {
    for (const Casella& c : Caselle())
        for (char locale : {',', '.'})
            for (char sep : {',', '.'}) {
                SCOPED_TRACE(std::string(c.finestra.nome) + " " + c.nome + " locale " + locale + " typed " + sep);
                Aperta a(c, locale);
                ASSERT_TRUE(a.box && a.box->isEnabled());
                QTest::keyClicks(a.box, scritto(c.numero, sep));
                a.box->clearFocus();
                EXPECT_NEAR(c.valore(a.b.P), c.numero, 1e-9);
                // A second separator makes no number: the stored value comes back.
                a.box->setFocus();
                a.box->selectAll();
                QTest::keyClicks(a.box, "1,2.5");
                a.box->clearFocus();
                EXPECT_NEAR(c.valore(a.b.P), c.numero, 1e-9);
            }
}

TEST(OgniDialogo, AValueTypedIsReadBeforeTheAccessKeyEscTheCloseBoxOrAButtonToAnotherDialog) {
    enum Uscita { Accesso, Esc, Chiusura, Altra };
    const char* const nomi[] = {"access key", "Esc", "close box", "button to another dialog"};
    for (const Casella& c : Caselle())
        for (Uscita u : {Accesso, Esc, Chiusura, Altra}) {
            if ((u == Accesso && c.accesso == Qt::Key_unknown) || (u == Altra && !c.altra)) continue;
            SCOPED_TRACE(std::string(c.finestra.nome) + " " + c.nome + " " + nomi[u]);
            Aperta a(c, ',');
            ASSERT_TRUE(a.box && a.box->isEnabled());
            QTest::keyClicks(a.box, scritto(c.numero, ','));
            ASSERT_TRUE(a.box->hasFocus());
            switch (u) {
            case Accesso: QTest::keyClick(a.box, c.accesso, Qt::AltModifier); break;
            case Esc: QTest::keyClick(a.box, Qt::Key_Escape); break;
            case Chiusura: a.d->close(); break;
            case Altra: QTest::mouseClick(a.d->findChild<QAbstractButton*>(c.altra), Qt::LeftButton); break;
            }
            // The access key clicks its button a moment after the key.
            attendi([&a] { return !a.d->isVisible(); });
            EXPECT_FALSE(a.d->isVisible());
            EXPECT_NEAR(c.valore(a.b.P), c.numero, 1e-9);
        }
}

TEST(OgniDialogo, AnEmptiedBoxKeepsTheStoredValue) {
    for (const Casella& c : Caselle()) {
        SCOPED_TRACE(std::string(c.finestra.nome) + " " + c.nome);
        Aperta a(c, ',');
        ASSERT_TRUE(a.box && a.box->isEnabled());
        const double prima = c.valore(a.b.P);
        ASSERT_NE(prima, 0);
        QTest::keyClick(a.box, Qt::Key_Delete);
        ASSERT_TRUE(a.box->text().isEmpty());
        a.box->clearFocus();
        EXPECT_EQ(c.valore(a.b.P), prima);
        EXPECT_NEAR(LeggiUnNumero(a.box->text().toStdString()).value_or(-1), prima, 0.01 * std::abs(prima));
    }
}

// The user's steps before a box is open: a tab of the reinforcement, the bent bars, the force or strand mode,
// the user's own strand, the hardening steel law without code values, a slab beside the beam, an
// end section of the debonding check.
void clic(QDialog& d, const char* nome) { d.findChild<QAbstractButton*>(nome)->click(); }
void schedaArmatura(QDialog& d, int i) { d.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(i); }
void schedaTaglio(QDialog& d) { schedaArmatura(d, 1); }
void ferriPiegati(QDialog& d) {
    schedaTaglio(d);
    clic(d, "Option1(1)");
}
void modoForza(QDialog& d) {
    schedaArmatura(d, 2);
    clic(d, "PrecOption(0)");
}
void modoTrefoli(QDialog& d) {
    schedaArmatura(d, 2);
    clic(d, "PrecOption(1)");
}
void trefoloProprio(QDialog& d) {
    modoTrefoli(d);
    auto* tipi = d.findChild<QListWidget*>("ListTrf");
    QTest::mouseClick(tipi->viewport(), Qt::LeftButton, {}, tipi->visualItemRect(tipi->item(5)).center());
    // Its boxes open empty: Enter passes through both, which then show the level's values.
    for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}
void leggeIncrudente(QDialog& d) {
    schedaArmatura(d, 1);
    clic(d, "Option1_1");
    if (d.findChild<QCheckBox*>("Check1")->isChecked()) clic(d, "Check1");
}

// A value that a box refuses is refused with a message that names it and its limit, in the
// words of the project file's refusal and in the unit the box shows (cm, mm, cm², N/mm², °, %,
// kN, kNm), and the box shows the stored value again: beyond the project file's rules, outside
// the section, outside the range a materials dialog offers, of a magnitude no value has, or no
// number at all. The beam of armata_inferiore.tra is 50 cm high.
TEST(OgniDialogo, ABoxThatRefusesAValueSaysWhy) {
    const char* const grandezza = "valore fuori dai limiti di grandezza ammessi";
    struct Rifiuto {
        const Finestra& finestra;
        const char* nome;
        const char* scritto;
        const char* valore;  // as the message names it
        const char* motivo;
        std::function<void(QDialog&)> prepara = {};
    } casi[] = {
        // 51 m and 11 m against 50 m and 10 m.
        {Geometria, "BText(0)", "5100", "5100 cm", "valore oltre il massimo di 5000 cm"},
        {Geometria, "hText(0)", "1100", "1100 cm", "valore oltre il massimo di 1000 cm"},
        {Armatura, "Livello(3)", "1100", "1100 cm", "valore oltre il massimo di 1000 cm"},
        {Armatura, "Livello(3)", "60", "60 cm", "livello non interno alla sezione, alta 50 cm"},
        {Armatura, "Livello(1)", "120", "120 mm", "valore oltre il massimo di 100 mm"},
        {Armatura, "Livello(0)", "1001", "1001", "valore oltre il massimo di 1000"},
        {Armatura, "Livello(0)", "1,2,3", "\"1,2,3\"", "valore non leggibile"},
        {Armatura, "Staffa(1)", "120", "120 mm", "valore oltre il massimo di 100 mm", schedaTaglio},
        {Armatura, "Staffa(2)", "1100", "1100 cm", "valore oltre il massimo di 1000 cm", schedaTaglio},
        {Armatura, "alfapText", "190", "190\u00B0", "valore oltre il massimo di 180\u00B0", ferriPiegati},
        {Armatura, "PText", "123456789012", "1.23456789e+11 kN", grandezza, modoForza},
        {Armatura, "YiText", "123456789012", "1.23456789e+11 cm", grandezza, modoForza},
        // 2e7 kN/m² against 1e7 kN/m².
        {Armatura, "SigText", "20000", "20000 N/mm²", "valore oltre il massimo di 10000 N/mm²", modoTrefoli},
        {Armatura, "Trefolo(2)", "60", "60 cm", "livello non interno alla sezione, alta 50 cm", modoTrefoli},
        {Armatura, "DTrfText", "120", "120 mm", "valore oltre il massimo di 100 mm", trefoloProprio},
        // 600 m² against 50 m × 10 m = 500 m².
        {Armatura, "TAtrfText", "6000000", "6000000 cm²", "valore oltre il massimo di 5000000 cm²", trefoloProprio},
        {CementoArmato, "GamcpText", "0,9", "0.9", "valore fuori dall'intervallo proposto, almeno 1"},
        // 2e9 kN/m² against 1e9 kN/m².
        {CementoArmato, "EsText", "2000000", "2000000 N/mm²", "valore oltre il massimo di 1000000 N/mm²"},
        // A strain of 2000 against 1000.
        {CementoArmato, "esuText", "200000", "200000 %", "valore oltre il massimo di 100000 %", leggeIncrudente},
        {Fibra, "mrText", "0", "0", "valore nullo o negativo"},
        // 50 kN/m² against 1e5 kN/m².
        {Fibra, "GaText", "0,05", "0.05 N/mm²", "valore sotto il minimo di 100 N/mm²"},
        {Sollecitazioni, "MuText", "123456789012", "1.23456789e+11 kNm", grandezza},
        {Sollecitazioni, "VuText", "123456789012", "1.23456789e+11 kN", grandezza},
        {Rinforzo, "taText", "12", "12 mm", "valore oltre il massimo di 10 mm"},
        {Rinforzo, "SolText", "60", "60 cm", "solaio non più sottile della trave, alta 50 cm",
         [](QDialog& d) { clic(d, "SolCheck"); }},
        {Delaminazione, "Kcr", "11", "11", "valore oltre il massimo di 10"},
        {Delaminazione, "RckText", "250", "250 N/mm²", "valore oltre il massimo di 200 N/mm²"},
        {Delaminazione, "La(0)", "123456789012", "1.23456789e+11 mm", grandezza,
         [](QDialog& d) { clic(d, "Option1(1)"); }},
        {Risultati, "TetaText", "95", "95\u00B0", "valore oltre il massimo di 90\u00B0", angoloManuale},
    };
    for (const Rifiuto& c : casi) {
        SCOPED_TRACE(std::string(c.finestra.nome) + " " + c.nome + " " + c.scritto);
        Banco b(',', fixture("armata_inferiore.tra"));
        ASSERT_TRUE(b.caricato);
        std::unique_ptr<QDialog> d = apri(c.finestra, b.P);
        if (c.prepara) c.prepara(*d);
        auto* box = d->findChild<CasellaNumerica*>(c.nome);
        ASSERT_TRUE(box && box->isEnabled());
        const QByteArray prima = b.salvato();
        box->setFocus();
        const QString mostrato = box->text();
        b.sink.messaggi.clear();
        box->selectAll();
        QTest::keyClicks(box, c.scritto);
        box->clearFocus();
        ASSERT_EQ(b.sink.messaggi.size(), 1u);
        EXPECT_EQ(b.sink.messaggi[0],
                  (Messaggio{"Impossibile accettare il dato!",
                             std::string("Il valore ") + c.valore + " non è ammesso: " + c.motivo +
                                 ".\rLa casella mostra di nuovo il valore memorizzato.",
                             MsgIcon::Critical}));
        EXPECT_EQ(LeggiUnNumero(box->text().toStdString()), LeggiUnNumero(mostrato.toStdString()));
        EXPECT_TRUE(b.salvato() == prima);
    }
}

TEST(OgniDialogo, TheWheelChangesOnlyAListThatHasTheFocus) {
    Banco b(',', fixture("armata_inferiore.tra"));
    ASSERT_TRUE(b.caricato);
    std::unique_ptr<QDialog> d = apri(Rinforzo, b.P);
    auto* prodotti = d->findChild<QComboBox*>("RinfComb(0)");
    const int riga = prodotti->currentIndex();
    const double prodotto = b.P.Sezione().KRinf(0);
    ASSERT_EQ(prodotto, 6);  // two strips of 150 mm: row 1 of products 5 to 8
    ASSERT_EQ(riga, 1);
    // The wheel would give the focus to a list and turn it at once: the lists take the
    // focus by click and by key only.
    EXPECT_EQ(prodotti->focusPolicy(), Qt::StrongFocus);
    auto rotella = [&](int scatti) {
        const QPointF centro = QRectF(prodotti->rect()).center();
        QWheelEvent e(centro, prodotti->mapToGlobal(centro), {}, {0, -120 * scatti}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(prodotti, &e);
    };
    d->findChild<QWidget*>("taText")->setFocus();
    rotella(1);
    EXPECT_EQ(prodotti->currentIndex(), riga);
    EXPECT_EQ(b.P.Sezione().KRinf(0), prodotto);
    // With the focus the wheel turns it, as the keys do: up to the narrower product 5.
    prodotti->setFocus();
    rotella(-1);
    EXPECT_EQ(prodotti->currentIndex(), riga - 1);
    EXPECT_EQ(b.P.Sezione().KRinf(0), 5);
}

// The lines of two saved projects that differ, "line: before -> after", for the message.
std::string RigheDiverse(const QByteArray& prima, const QByteArray& dopo) {
    const QList<QByteArray> a = prima.split('\n'), b = dopo.split('\n');
    std::string d = a.size() == b.size() ? "" : "line counts differ; ";
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            d += std::to_string(i + 1) + ": " + a[i].trimmed().toStdString() + " -> " + b[i].trimmed().toStdString() + "; ";
    return d;
}

// Opening a data or materials dialog and closing it untouched, by its close box or by its
// own button, leaves the project as "Salva" writes it, byte for byte: on a new project and on
// every fixture that loads. The outline's OK refuses a layer without height, and its dialog
// stays open, the project as it was.
TEST(OgniDialogo, OpeningAndClosingUntouchedChangesNothingSaved) {
    QStringList progetti{QString()};
    for (const QString& f : QDir(MIRADUX_FIXTURES).entryList({"*.tra"}, QDir::Files)) progetti << fixture(f.toLatin1());
    int caricati = 0;
    for (const QString& file : progetti) {
        if (!Banco(',', file).caricato) continue;
        ++caricati;
        for (const Finestra* f : DatiEMateriali)
            for (bool chiusura : {true, false}) {
                const std::string caso = (file.isEmpty() ? QString("new project") : QDir(file).dirName()).toStdString() +
                                         " " + f->nome + (chiusura ? " close box" : " button");
                Banco b(',', file);
                const QByteArray prima = b.salvato();
                {
                    std::unique_ptr<QDialog> d = apri(*f, b.P);
                    if (chiusura)
                        d->close();
                    else
                        d->findChild<QAbstractButton*>(f->conferma)->click();
                    const bool rifiutato =
                        f == &Geometria && !chiusura && !StratoSenzaAltezza(b.P.Sezione()).empty();
                    EXPECT_EQ(d->isVisible(), rifiutato) << caso;
                }
                const QByteArray dopo = b.salvato();
                EXPECT_TRUE(dopo == prima) << caso << ": " << RigheDiverse(prima, dopo);
            }
    }
    EXPECT_GE(caricati, 12);
}

// A beam entered on a new project through the data dialogs alone: its first "Calcolo" and
// the one after every data and materials dialog was opened and closed untouched give the
// same report.
TEST(OgniDialogo, ANewProjectsFirstRunEqualsItsRunAfterTheDialogsWereOpened) {
    Banco b('.');
    Progetto& P = b.P;
    auto digita = [](const QStringList& testi) {
        for (const QString& t : testi) {
            QWidget* box = QApplication::focusWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClicks(box, t);
            QTest::keyClick(box, Qt::Key_Return);
        }
    };
    {   // a 25 × 45 rectangle
        std::unique_ptr<QDialog> d = apri(Geometria, P);
        digita({"25", "45"});
        d->findChild<QAbstractButton*>("Ok")->click();
    }
    {   // 2 ø 14 at 4 cm, 2 ø 10 at 41 cm; stirrups ø 8 / 25 with two legs
        std::unique_ptr<QDialog> d = apri(Armatura, P);
        digita({"2", "14", "4", "2", "10", "41"});
        d->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
        d->findChild<QCheckBox*>("NoStaffeCheck")->click();
        digita({"8", "25", "2"});
        d->findChild<QAbstractButton*>("Ok")->click();
    }
    {   // Msd 60 kNm, Vsd 80 kN
        std::unique_ptr<QDialog> d = apri(Sollecitazioni, P);
        d->findChild<QWidget*>("MuText")->setFocus();
        digita({"60", "80"});
        d->findChild<QAbstractButton*>("Ok")->click();
    }
    auto relazione = [&P] {
        Calcolo(P);
        std::string testo;
        for (int c : OrdineCapitoli)
            if (P.CalcEseguito(c))
                for (const std::string& t : TestiCapitolo(P, c, "")) testo += t;
        return testo;
    };
    const std::string prima = relazione();
    ASSERT_TRUE(P.CalcEseguito(CapTaglio));
    for (const Finestra* f : DatiEMateriali) {
        SCOPED_TRACE(f->nome);
        std::unique_ptr<QDialog> d = apri(*f, P);
        d->close();
        EXPECT_EQ(relazione(), prima);
    }
}
