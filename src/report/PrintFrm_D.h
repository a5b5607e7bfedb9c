#pragma once
// "Intestazione stampe": the job heading that every chapter prints under the report
// title, and the printing of every available chapter straight to the printer, without
// pages of fixed length or preview. Also what it shares with the chapter selection.

#include <QDialog>
#include <QVector>

#include "widgets/FormGeometry.h"

class QLineEdit;
class QPushButton;

namespace miradux {

class MessageSink;
struct Progetto;
class Stampante;
struct StatoStampe;

// A print window: the heading box TitEnter, which shows Intestazione, selects its text
// on entry and stores the whole text in Intestazione when it is left, Enter is pressed or the
// window closes, however (single line, and Enter neither prints nor closes the window): a
// heading other than the project's is a change of the project (ImpostaIntestazione); direct
// printing; centred, its controls kept in proportion.
class FinestraStampa : public QDialog {
    Q_OBJECT
public slots:
    void done(int r) override;

protected:
    FinestraStampa(Progetto& P, StatoStampe& S, Stampante& st, MessageSink& sink, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    QLineEdit* creaIntestazione(QWidget* riquadro);
    // The heading as typed into the project.
    void memorizzaIntestazione();
    // The chosen chapters straight to the printer in `punti` points, under the heading
    // as typed: the footer text is composed first, every chapter (and the negative-moment
    // text) begins a new sheet. Nothing is printed when no chapter is chosen.
    void stampa(int punti);

    Progetto& P_;
    StatoStampe& S_;
    Stampante& st_;
    MessageSink& sink_;
    QLineEdit* TitEnter_ = nullptr;
    QVector<PosControllo> posiz_;
};

class PrintFrm_D : public FinestraStampa {
    Q_OBJECT
public:
    PrintFrm_D(Progetto& P, StatoStampe& S, Stampante& st, MessageSink& sink, QWidget* parent = nullptr);
};

}  // namespace miradux
