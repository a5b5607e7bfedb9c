/*
 * Holds the behaviour that both print windows share and builds the window for the heading and
 * direct printing. FinestraStampa keeps references to the project, the print state, the printer
 * and the message sink. creaIntestazione makes the heading editor, memorizzaIntestazione copies
 * its text into the project, and stampa prints the chosen texts through EseguiStampa and
 * StampaTesti. PrintFrm_D sets the footer to the file path without the date, then chooses every
 * available chapter when it is built.
 */
#include "report/PrintFrm_D.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/TraFile.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"
#include "report/CapitoliRelazione.h"
#include "report/LavoroStampa.h"
#include "report/SelezioneTesto.h"
#include "widgets/Controlli.h"

namespace miradux {

namespace {
constexpr int PuntiStampaDiretta = 9;
constexpr int CaratteriSelezione = 100;
}  // namespace

FinestraStampa::FinestraStampa(Progetto& P, StatoStampe& S, Stampante& st, MessageSink& sink, QWidget* parent)
    : QDialog(parent), P_(P), S_(S), st_(st), sink_(sink) {
    setWindowTitle("Stampa");
}

void FinestraStampa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred after the base handler has shown the window.
    CentraForm(this);
}

void FinestraStampa::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Scales the controls from the positions that SalvaPosiz recorded into posiz_.
    Ridimensiona(this, posiz_);
}

QLineEdit* FinestraStampa::creaIntestazione(QWidget* riquadro) {
    TitEnter_ = new QLineEdit(QString::fromStdString(P_.Intestazione), riquadro);
    TitEnter_->setObjectName("TitEnter");
    SelezionaEntrando(TitEnter_, CaratteriSelezione);
    connect(TitEnter_, &QLineEdit::editingFinished, this, &FinestraStampa::memorizzaIntestazione);
    // The heading is saved in the project file, whose code page does not hold every
    // character: one it cannot hold is refused as it is typed (or pasted).
    auto precedente = std::make_shared<QString>(TitEnter_->text());
    connect(TitEnter_, &QLineEdit::textEdited, this, [this, precedente](const QString& testo) {
        const auto fuori = CarattereFuoriCp1252(testo.toStdString());
        if (!fuori) {
            *precedente = testo;
            return;
        }
        // The cursor moves back one place, to where the refused character went, and is clamped to
        // the restored text. Example: a cursor at 4 goes to 3.
        const int cursore = TitEnter_->cursorPosition() - 1;
        // setText does not emit textEdited, so restoring the text does not run this lambda again.
        TitEnter_->setText(*precedente);
        TitEnter_->setCursorPosition(std::clamp(cursore, 0, static_cast<int>(precedente->size())));
        sink_.mostra(kTitoloDatoRifiutato,
                     "Il carattere \"" + *fuori + "\" non può essere salvato nel file del progetto.", MsgIcon::Critical);
    });
    auto* v = new QVBoxLayout(riquadro);
    v->addWidget(TitEnter_);
    return TitEnter_;
}

void FinestraStampa::memorizzaIntestazione() { ImpostaIntestazione(P_, TitEnter_->text().toStdString()); }

void FinestraStampa::done(int r) {
    // Every way of closing passes through done, so the heading is stored on accept and on reject
    // alike.
    memorizzaIntestazione();
    QDialog::done(r);
}

void FinestraStampa::stampa(int punti) {
    memorizzaIntestazione();
    ComponiComPg(S_, P_);
    const std::vector<std::string> testi = TestiScelti(P_, S_);
    // With no chapter chosen, nothing is printed and no message is shown.
    if (testi.empty()) return;
    // testi is captured by reference, which holds because EseguiStampa runs the job before
    // returning.
    EseguiStampa(st_, sink_, [&](QPrinter& pr, QPainter& p) { StampaTesti(pr, p, testi, punti); });
}

PrintFrm_D::PrintFrm_D(Progetto& P, StatoStampe& S, Stampante& st, MessageSink& sink, QWidget* parent)
    : FinestraStampa(P, S, st, sink, parent) {
    setObjectName("PrintFrm_D");
    resize(480, 136);

    auto* Frame1 = new QGroupBox("Intestazione lavoro", this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(12, 8, 456, 68);
    creaIntestazione(Frame1);

    auto* PrnButton = Pulsante("Stampa", this, "PrnButton");
    PrnButton->setGeometry(100, 90, 110, 30);
    auto* ExitButton = Pulsante("Esci", this, "ExitButton");
    ExitButton->setGeometry(270, 90, 110, 30);
    connect(PrnButton, &QPushButton::clicked, this, [this] { stampa(PuntiStampaDiretta); });
    connect(ExitButton, &QPushButton::clicked, this, &QDialog::accept);

    // This window always prints the path in the footer without the date, and over every available
    // chapter.
    S_.PiedeFile = true;
    S_.PiedeData = false;
    S_.scegliDisponibili(P_);
    SalvaPosiz(this, posiz_);
}

}  // namespace miradux
