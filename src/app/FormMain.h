#pragma once
// The main window: menus, new/open/save of projects, printer set-up, help, about,
// and the usage warnings. It owns the project state and hands it to the dialogs.

#include "widgets/Dialoghi.h"
#include "widgets/QtMessageSink.h"
#include "project/Progetto.h"
#include "report/Stampe.h"

#include <QMainWindow>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QMenu;
class QPrinter;

namespace miradux {

class FormMain : public QMainWindow {
    Q_OBJECT
public:
    // edizione: "D" or "C"; sink: where messages and questions go (message boxes when null).
    explicit FormMain(const std::string& edizione = MIRADUX_EDIZIONE_BUILD, MessageSink* sink = nullptr,
                      QWidget* parent = nullptr);

    Progetto& progetto() { return prog_; }
    // The printer of "Imposta stampante", "Stampa" and "Intestazione stampe", built on
    // first use.
    QPrinter& stampante() { return stampe_.stampante().printer(); }
    MessageSink& messaggi() { return sink_; }
    Stampe& stampe() { return stampe_; }

    // New project with its defaults (also used at start-up).
    void Init();
    // The project-file dialog: 1 open, 2 save. It starts in cartellaFile() with the
    // project's file name (or "SezRinf1"). Sets NomeFile to the chosen path and returns
    // true; a cancelled dialog returns false and leaves NomeFile as it was.
    bool QuadroFile(int NAction);
    // Where the project-file dialogs start: the folder of the last project opened or saved;
    // before any, the user's documents folder (the home folder when there is none).
    QString cartellaFile() const;
    void CaricaFile();
    void SalvaFile(int KName);
    // 0 data saved; 1 unsaved and the user answered No; 2 unsaved and he goes on.
    int ControllaSalvataggio();
    void NuovoFile();
    // Loads the given file as "Apri" does after its dialog (for the command line).
    bool ApriPercorso(const QString& percorso);

    // Shows the usage warnings when they have not been acknowledged in this run.
    void MostraAvvertenze();
    // "Calcolo": the results window, modal; its "&Esci" enables "Stampa".
    void apriVerifiche();
    // Mirrors the project's menu states on the menus; while "Calcolo" is disabled, its
    // tooltip and the status bar say why.
    void AggiornaMenu();
    // Opens dialog d modally, then, in turn, each dialog that the closing one asked for.
    void apriDialogo(Dialogo d);
    // Dialog d exists: a button that asks for it may be enabled.
    bool haDialogo(Dialogo d) const { return aperture_.count(d) > 0; }
    // Runs one data dialog modally and returns the dialog it asks for next.
    using Apertura = std::function<Dialogo(FormMain&)>;
    // Replaces the file dialog, for tests: given the path the dialog would start at, returns
    // the chosen path or "" for Cancel.
    std::function<QString(int NAction, const QString& iniziale)> sceltaFile;

    static QString cartellaProgetti();
    static QString cartellaArchivio();
    static QString fileGuida();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Fills aperture_: one line per data dialog that exists.
    void registraDialoghi();
    // The menu action of dialog d, or none (entry disabled) while d has no opening.
    std::function<void()> azioneDialogo(Dialogo d);
    void creaMenu();
    void dispongiTitolo();
    void aggiornaCaption();
    void EsciProgramma();
    // The questions of "Esci": true when the program may end.
    bool confermaUscita();
    void impostaStampante();
    void apriGuida(bool ricerca);
    QAction* voce(QMenu* m, const char* nome, const QString& testo, std::function<void()> azione = {});

    Progetto prog_;
    QtMessageSink qtSink_;
    MessageSink& sink_;
    Stampe stampe_{prog_, sink_, this};  // report, preview and direct printing
    QLabel* nomeLbl_ = nullptr;
    QLabel* image2_ = nullptr;
    QLabel* image1_ = nullptr;
    QAction* calcolo_ = nullptr;       // "Calcolo"
    QLabel* motivoCalcolo_ = nullptr;  // in the status bar: why "Calcolo" is disabled
    bool avvertenzeAperte_ = false;
    QString cartellaUltimoProgetto_;  // folder of the last project opened or saved, "" before
    bool inChiusura_ = false;
    // Entries whose dialog exists; the others stay disabled.
    std::map<QAction*, bool> disponibili_;
    std::map<Dialogo, Apertura> aperture_;
};

}  // namespace miradux
