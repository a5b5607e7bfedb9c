/*
 * Keeps at most one report preview for the main window. Stampa builds the page engine through
 * NuoveStampe and hands it to a new preview window. The QPointer reads null once that window
 * deletes itself on close. IntestazioneStampe runs the heading dialog modally on the same state
 * and printer.
 */
#include "report/Stampe.h"

#include <QPrinter>

#include "project/Progetto.h"
#include "report/NuoveStampe.h"
#include "report/PrintFrm_D.h"

namespace miradux {

Stampe::Stampe(Progetto& P, MessageSink& sink, QWidget* finestra)
    : P_(P), sink_(sink), finestra_(finestra), stampante_(finestra) {}

Stampe::~Stampe() { delete anteprima_.data(); }

frm_PrinterPreview* Stampe::anteprima() const {
    // A preview that is closed but not yet destroyed counts as none, so Stampa deletes it and
    // opens a fresh one.
    return anteprima_ && anteprima_->isVisible() ? anteprima_.data() : nullptr;
}

void Stampe::Stampa() {
    if (frm_PrinterPreview* a = anteprima()) {
        a->raise();
        a->activateWindow();
        return;
    }
    ChiudiAnteprima();  // one closed but not yet gone
    std::unique_ptr<cPrinterPreview> e = NuoveStampe(P_, stato_, stampante_.printer().pageLayout(), sink_, finestra_);
    if (!e) return;
    anteprima_ = new frm_PrinterPreview(std::move(e), stampante_, sink_, P_.Separatore, finestra_);
    anteprima_->ShowReport();
}

void Stampe::IntestazioneStampe() {
    PrintFrm_D dlg(P_, stato_, stampante_, sink_, finestra_);
    dlg.exec();
}

void Stampe::ChiudiAnteprima() { delete anteprima_.data(); }

}  // namespace miradux
