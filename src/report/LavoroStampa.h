#pragma once
// Print jobs of the report on the program's printer. A printer that writes PDF and has
// no file named yet (so it is when no printer is installed) asks the user for the file
// at every job. Direct printing of chapter texts, carried on over as many sheets as
// their lines need.

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace miradux {

class MessageSink;

// The printer that the set-up, the report and direct printing share.
class Stampante {
public:
    // The program's own printer, built when first asked for: the print plug-in and the
    // search for printers cost more than the rest of the start-up, and nothing prints
    // before "Stampa". With no printer installed it starts on A4 sheets and writes PDF.
    explicit Stampante(QWidget* finestra = nullptr);
    // A printer of the caller's (tests), as it is.
    Stampante(QPrinter& printer, QWidget* finestra, std::function<QString()> sceltaPdf = {});
    ~Stampante();
    Stampante(const Stampante&) = delete;
    Stampante& operator=(const Stampante&) = delete;

    QPrinter& printer();
    // False while nothing has asked for the program's own printer.
    bool costruita() const { return printer_ != nullptr; }

    QWidget* finestra = nullptr;  // parent of the file dialog
    // Replaces the PDF file dialog (tests): the chosen path, or "" for Cancel.
    std::function<QString()> sceltaPdf;

private:
    std::unique_ptr<QPrinter> propria_;
    QPrinter* printer_ = nullptr;
};

// Runs `lavoro` on a job opened on the printer, then ends the job. Returns false, after a
// message, when the job cannot be opened, and false without one when the user cancelled
// the choice of the PDF file.
bool EseguiStampa(Stampante& s, MessageSink& sink, const std::function<void(QPrinter&, QPainter&)>& lavoro);

// Prints the texts (lines ended by CR LF) in the fixed-pitch report font of `punti`
// points from the top-left corner of the printable area: every text after the first on
// a new sheet; a line that would cross the bottom of a sheet goes to the next one, and a
// line wider than the sheet wraps at a blank.
void StampaTesti(QPrinter& stampante, QPainter& p, const std::vector<std::string>& testi, int punti);

}  // namespace miradux
