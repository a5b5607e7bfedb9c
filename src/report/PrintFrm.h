#pragma once
// The chapter selection: which available chapters to print, the footer options and the
// job heading; prints the chosen chapters straight to the printer or, in edition "C",
// exports them as one text file. No menu entry opens this window.

#include <QString>
#include <functional>
#include <string>

#include "report/PrintFrm_D.h"

namespace miradux {

// The export text: the chosen chapters in the order of the report, a CR and "§" before
// every text after the first, then CR LF; UTF-8.
std::string TestoEsportato(Progetto& P, const StatoStampe& S);

class PrintFrm : public FinestraStampa {
    Q_OBJECT
public:
    // cartella: the folder the export dialog opens in.
    PrintFrm(Progetto& P, StatoStampe& S, Stampante& st, MessageSink& sink, const QString& cartella,
             QWidget* parent = nullptr);

    // Replaces the export file dialog (tests): gets the proposed path, gives the chosen
    // one or "" for Cancel.
    std::function<QString(const QString& proposto)> sceltaFile;

private:
    void FormatButton_Click();

    QString cartella_;
};

}  // namespace miradux
