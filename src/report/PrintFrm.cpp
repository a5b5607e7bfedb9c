/*
 * Builds the chapter-selection window on top of FinestraStampa and writes the export file. The
 * constructor sizes the window from the screen and lays out its group boxes and buttons at
 * fractions of that size. Each check box is tied to StatoStampe, so the selection and the footer
 * flags follow every toggle. "Stampa" goes through the shared stampa routine. The export button
 * stores the heading, composes ComPg, joins the chosen texts with TestoEsportato and saves them
 * through QSaveFile. A successful save makes the path the project's TitoloFile, which the next
 * export proposes.
 */
#include "report/PrintFrm.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>

#include "model/MessageSink.h"
#include "project/Progetto.h"
#include "report/CapitoliRelazione.h"
#include "report/PrintFrm_D.h"
#include "widgets/Controlli.h"

namespace miradux {

namespace {

constexpr int PuntiStampa = 11;
// Fractions of the available screen: at 1280 by 1024, the window gets 984 by 464.
constexpr double AltezzaSuSchermo = 0.45333333;
constexpr double LarghezzaSuSchermo = 0.76875;
constexpr const char* NomeProposto = "SezRinf1";
constexpr const char* SeparatoreCapitoli = "\r\u00A7";  // CR and the section sign

// A control placed at fractions (left, top, width, height) of the window.
void colloca(QWidget* w, QWidget* finestra, double l, double t, double lw, double lh) {
    const double W = finestra->width(), H = finestra->height();
    // Example: in a window 984 wide, a left fraction of 0.03 gives x = qRound(29.52) = 30.
    w->setGeometry(qRound(W * l), qRound(H * t), qRound(W * lw), qRound(H * lh));
}

QCheckBox* casella(QWidget* parent, QLayout* l, const QString& nome, const QString& testo) {
    auto* c = new QCheckBox(testo, parent);
    c->setObjectName(nome);
    l->addWidget(c);
    return c;
}

}  // namespace

std::string TestoEsportato(Progetto& P, const StatoStampe& S) {
    std::string t;
    bool primo = true;
    for (const std::string& testo : TestiScelti(P, S)) {
        // The separator goes only between texts, never before the first.
        if (!primo) t += SeparatoreCapitoli;
        primo = false;
        t += testo;
    }
    // With no chapter chosen, the result is just CR LF.
    return t + "\r\n";
}

PrintFrm::PrintFrm(Progetto& P, StatoStampe& S, Stampante& st, MessageSink& sink, const QString& cartella,
                   QWidget* parent)
    : FinestraStampa(P, S, st, sink, parent), cartella_(cartella) {
    setObjectName("PrintFrm");
    // This fallback size is used only when there is no primary screen.
    QSize schermo(1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) schermo = s->availableGeometry().size();
    resize(qRound(schermo.width() * LarghezzaSuSchermo), qRound(schermo.height() * AltezzaSuSchermo));

    auto* Frame3 = new QGroupBox("Scelta stampe", this);
    Frame3->setObjectName("Frame3");
    colloca(Frame3, this, 0.03, 0.05, 0.45, 0.62);
    auto* v3 = new QVBoxLayout(Frame3);
    // Top to bottom in the order of the report.
    const struct {
        int n;
        const char* testo;
    } capitoli[] = {{CapDati, "Dati di input"},
                    {CapTensioni, "Tensioni in esercizio"},
                    {CapFlessione, "Verifiche a flessione (slu)"},
                    {CapTaglio, "Verifiche a taglio (slu)"}};
    for (const auto& c : capitoli) {
        QCheckBox* b = casella(Frame3, v3, QString("prnCheck(%1)").arg(c.n), c.testo);
        const int n = c.n;
        // The selection is cleared, then set from the box. A chapter is checked and enabled only
        // when its calculation was done. The toggled connection comes after setChecked, so the
        // box's starting state must be copied into S_ by hand.
        S_.setStampaSel(n, false);
        b->setChecked(P_.CalcEseguito(n));
        b->setEnabled(P_.CalcEseguito(n));
        S_.setStampaSel(n, b->isChecked());
        // n is captured by value, so each box writes only its own chapter.
        connect(b, &QCheckBox::toggled, this, [this, n](bool on) { S_.setStampaSel(n, on); });
    }

    auto* Frame2 = new QGroupBox("Pié di pagina", this);
    Frame2->setObjectName("Frame2");
    colloca(Frame2, this, 0.52, 0.05, 0.45, 0.32);
    auto* v2 = new QVBoxLayout(Frame2);
    QCheckBox* Check1 = casella(Frame2, v2, "Check1", "includi riferimento al file dati");
    QCheckBox* DataCh = casella(Frame2, v2, "DataCh", "includi data");
    // The boxes start from the stored flags, and every toggle writes back at once.
    Check1->setChecked(S_.PiedeFile);
    DataCh->setChecked(S_.PiedeData);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { S_.PiedeFile = on; });
    connect(DataCh, &QCheckBox::toggled, this, [this](bool on) { S_.PiedeData = on; });

    auto* Frame1 = new QGroupBox("Intestazione lavoro", this);
    Frame1->setObjectName("Frame1");
    colloca(Frame1, this, 0.52, 0.40, 0.45, 0.27);
    creaIntestazione(Frame1);

    auto* PrnButton = Pulsante("Stampa", this, "PrnButton");
    colloca(PrnButton, this, 0.08, 0.76, 0.22, 0.12);
    auto* FormatButton = Pulsante("&Esporta relazione", this, "FormatButton");
    colloca(FormatButton, this, 0.39, 0.76, 0.22, 0.12);
    // The export button is shown only in edition "C".
    FormatButton->setVisible(P_.Edizione == "C");
    auto* ExitButton = Pulsante("Esci", this, "ExitButton");
    colloca(ExitButton, this, 0.70, 0.76, 0.22, 0.12);
    connect(PrnButton, &QPushButton::clicked, this, [this] { stampa(PuntiStampa); });
    connect(FormatButton, &QPushButton::clicked, this, &PrintFrm::FormatButton_Click);
    connect(ExitButton, &QPushButton::clicked, this, &QDialog::accept);

    // Records the positions only after every control is placed; resizeEvent scales the controls
    // from them.
    SalvaPosiz(this, posiz_);
}

void PrintFrm::FormatButton_Click() {
    // The heading is stored and ComPg composed before the texts are built, so that the texts carry
    // both as they are now.
    memorizzaIntestazione();
    ComponiComPg(S_, P_);
    const std::string testo = TestoEsportato(P_, S_);

    // Without a previous export, the proposed name is NomeProposto.
    const QString proposto = QString::fromStdString(P_.TitoloFile.empty() ? NomeProposto : P_.TitoloFile);
    QString scelto;
    // The test hook gets the proposed path as it is: no folder is joined and no suffix is added.
    if (sceltaFile) {
        scelto = sceltaFile(proposto);
    } else {
        // A relative proposal is placed in cartella_; an absolute one is used as it is.
        const QString iniziale = QFileInfo(proposto).isAbsolute() ? proposto : QDir(cartella_).filePath(proposto);
        scelto = QFileDialog::getSaveFileName(this, "Salva file", iniziale, "file di testo (*.txt)");
        // The suffix is added only when the name has none: "rel" becomes "rel.txt".
        if (!scelto.isEmpty() && QFileInfo(scelto).suffix().isEmpty()) scelto += ".txt";
    }
    if (scelto.isEmpty()) return;

    // Written whole or not at all; the name is kept only for a file that was written.
    QSaveFile f(scelto);
    const QByteArray dati = QByteArray::fromStdString(testo);
    // Any failed step — opening, a short write or the commit — shows the error and returns. The
    // QSaveFile is then never committed, and TitoloFile keeps its old value.
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size() || !f.commit()) {
        sink_.mostra("Impossibile salvare il file!",
                     "Il file " + scelto.toStdString() + " non è stato scritto:\r" + f.errorString().toStdString(),
                     MsgIcon::Critical);
        return;
    }
    // The next export proposes this path.
    P_.TitoloFile = scelto.toStdString();
}

}  // namespace miradux
