#pragma once
// The report commands of the main window: "Stampa" (report, preview and printing) and
// "Intestazione stampe" (job heading and direct printing), with the values the print
// routines share and the one preview that may be open.

#include <QPointer>

#include "report/CapitoliRelazione.h"
#include "report/LavoroStampa.h"
#include "report/frm_PrinterPreview.h"

class QWidget;

namespace miradux {

class MessageSink;
struct Progetto;

class Stampe {
public:
    // finestra: the main window, parent of the report windows. The printer is built when
    // first needed.
    Stampe(Progetto& P, MessageSink& sink, QWidget* finestra);
    ~Stampe();
    Stampe(const Stampe&) = delete;
    Stampe& operator=(const Stampe&) = delete;

    // "Stampa": composes the report of the available chapters and opens its preview.
    // While a preview is open it only brings it to the front.
    void Stampa();
    // "Intestazione stampe": the heading and direct-printing window, modal.
    void IntestazioneStampe();
    // Closes the open preview: its pages belong to results that are gone.
    void ChiudiAnteprima();

    frm_PrinterPreview* anteprima() const;
    StatoStampe& stato() { return stato_; }
    Stampante& stampante() { return stampante_; }

private:
    Progetto& P_;
    MessageSink& sink_;
    QWidget* finestra_;
    Stampante stampante_;
    StatoStampe stato_;
    QPointer<frm_PrinterPreview> anteprima_;
};

}  // namespace miradux
