/*
 * The main window. The constructor builds the title area and registers an opener per data dialog.
 * It then creates the menus and the status-bar label and maximises the window. It resets the
 * project, loads or initialises the product archive according to the edition, and sets the
 * caption. A menu entry created without an action is recorded as unavailable in disponibili_, and
 * AggiornaMenu never enables it whatever the project's flags say. Data dialogs run through
 * apriDialogo, which follows the chain of dialogs each one asks for next. The file commands first
 * ask about unsaved data, then pick a path, then load or save, restoring NomeFile on failure.
 */
#include "app/FormMain.h"

#include "app/Avvertenze.h"
#include "widgets/FormGeometry.h"
#include "app/Informazioni.h"
#include "app/Verifiche.h"
#include "input/ArmaturaFrm.h"
#include "input/InpGeom.h"
#include "input/SollFrm.h"
#include "materialdialogs/Carbonio1.h"
#include "materialdialogs/ClsStd.h"
#include "model/Archivio.h"
#include "model/Regole.h"
#include "project/Calcolo.h"
#include "project/ProjectFile.h"
#include "strengthening/ArchivioFrm.h"
#include "strengthening/InpAllArm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

namespace miradux {

FormMain::FormMain(const std::string& edizione, MessageSink* sink, QWidget* parent)
    : QMainWindow(parent), qtSink_(this), sink_(sink ? *sink : qtSink_) {
    setObjectName("FormMain");
    prog_.Messaggi = &sink_;
    prog_.Edizione = edizione;

    auto* centro = new QWidget(this);
    centro->setObjectName("centro");
    setCentralWidget(centro);
    nomeLbl_ = new QLabel("Quorin_P", centro);
    nomeLbl_->setObjectName("NomeLbl");
    QFont f("Times New Roman", 36, QFont::Bold);
    f.setItalic(true);
    nomeLbl_->setFont(f);
    nomeLbl_->adjustSize();
    image2_ = new QLabel(centro);
    image2_->setObjectName("Image2");
    image2_->setPixmap(QPixmap(":/immagini/sezione.png"));
    image2_->adjustSize();
    image1_ = new QLabel(centro);
    image1_->setObjectName("Image1");
    image1_->setPixmap(QPixmap(":/immagini/trave.png"));
    image1_->adjustSize();

    // Must precede creaMenu: azioneDialogo looks in aperture_ to decide whether an entry gets an
    // action or stays disabled.
    registraDialoghi();
    creaMenu();
    motivoCalcolo_ = new QLabel(this);
    motivoCalcolo_->setObjectName("MotivoCalcolo");
    statusBar()->addWidget(motivoCalcolo_, 1);
    // The filter replaces the menu bar's tooltips with the reason "Calcolo" is disabled.
    menuBar()->installEventFilter(this);

    // The window fills the screen: maximised, and its normal size within the screen too.
    AdattaAlloSchermo(this, AreaSchermo(this).size());
    setWindowState(windowState() | Qt::WindowMaximized);

    // Init calls AggiornaMenu, which uses calcolo_ and motivoCalcolo_, so it must come after the
    // menus and the status label exist.
    Init();
    prog_.NomePrg = "Quorin_P MIRADUX";
    prog_.Versione = "2.1";
    const bool c = prog_.Edizione == "C";
    // The product-archive entry appears only in edition "C".
    findChild<QAction*>("MArch")->setVisible(c);
    findChild<QAction*>("MStampa")->setText(c ? "Stampa/Esporta" : "Stampa");
    if (c) {
        // Without a readable archive the user learns at once which file is missing or why
        // it was refused, not when a project naming its products is opened.
        const EsitoFile archivio = CaricaArchivio(prog_, cartellaArchivio().toStdString());
        if (!archivio.ok) sink_.mostra(archivio.messaggio.titolo, archivio.messaggio.testo, archivio.messaggio.icona);
    } else {
        InizArchivio(prog_.Archivio);
    }
    // With the values above the caption is "Quorin_P MIRADUX2.1\".
    prog_.Caption = prog_.NomePrg + prog_.Versione + "\\";
    aggiornaCaption();
    // Cleared so that the first show or activation brings up the warnings.
    prog_.AvvertenzeViste = false;
}

QAction* FormMain::voce(QMenu* m, const char* nome, const QString& testo, std::function<void()> azione) {
    QAction* a = m->addAction(testo);
    a->setObjectName(nome);
    // Remembered so that AggiornaMenu cannot enable an entry that has nothing to run.
    disponibili_[a] = static_cast<bool>(azione);
    if (azione) connect(a, &QAction::triggered, this, [azione] { azione(); });
    a->setEnabled(static_cast<bool>(azione));
    return a;
}

void FormMain::registraDialoghi() {
    // Each data dialog: shown modally, it hands back the dialog the user asked for next.
    aperture_[Dialogo::CementoArmato] = [](FormMain& f) { ClsStd d(f.progetto(), &f); d.exec(); return d.successivo(); };
    aperture_[Dialogo::Fibra] = [](FormMain& f) { Carbonio1 d(f.progetto(), &f); d.exec(); return d.successivo(); };
    // The strengthening and geometry dialogs are told whether the other exists, so their buttons
    // leading there can be enabled.
    aperture_[Dialogo::Rinforzo] = [](FormMain& f) { InpAllArm d(f.progetto(), &f, f.haDialogo(Dialogo::Geometria)); d.exec(); return d.successivo(); };
    aperture_[Dialogo::Archivio] = [](FormMain& f) { ArchivioFrm d(f.progetto(), &f, cartellaArchivio().toStdString()); d.exec(); return Dialogo::Nessuno; };
    aperture_[Dialogo::Geometria] = [](FormMain& f) {
        InpGeom d(f.progetto(), &f, f.haDialogo(Dialogo::Rinforzo));
        d.exec();
        return d.successivo();
    };
    aperture_[Dialogo::Armatura] = [](FormMain& f) {
        ArmaturaFrm(f.progetto(), &f).exec();
        return Dialogo::Nessuno;
    };
    aperture_[Dialogo::Sollecitazioni] = [](FormMain& f) {
        SollFrm(f.progetto(), &f).exec();
        return Dialogo::Nessuno;
    };
}

std::function<void()> FormMain::azioneDialogo(Dialogo d) {
    // No registered opener gives an empty action, which voce turns into a disabled entry.
    if (!aperture_.count(d)) return {};
    return [this, d] { apriDialogo(d); };
}

void FormMain::apriDialogo(Dialogo d) {
    // Each closing dialog names the next one; Nessuno or an unregistered dialog ends the chain,
    // e.g. geometry returning Rinforzo opens the strengthening dialog at once.
    while (d != Dialogo::Nessuno) {
        const auto it = aperture_.find(d);
        if (it == aperture_.end()) break;
        d = it->second(*this);
        // Caption and menus are refreshed after every dialog, since any of them may change the
        // project.
        aggiornaCaption();
        AggiornaMenu();
    }
}

void FormMain::creaMenu() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("MFile");
    voce(file, "MNuovo", "Nuovo", [this] { NuovoFile(); });
    voce(file, "MLoad", "Apri", [this] {
        prog_.VecchiaRelease = 0;
        CaricaFile();
    });
    voce(file, "Msave", "Salva", [this] {
        // A project never saved has no path, so "Salva" then asks for one as "Salva con nome"
        // does.
        SalvaFile(prog_.NomeFile.empty() ? 1 : 0);
    });
    voce(file, "MSalva", "Salva  con nome", [this] { SalvaFile(1); });
    voce(file, "Mimposta", "Imposta stampante", [this] { impostaStampante(); });
    voce(file, "Mintest", "Intestazione stampe", [this] { stampe_.IntestazioneStampe(); });
    voce(file, "MStampa", "Stampa", [this] { stampe_.Stampa(); });
    voce(file, "MArch", "Archivio prodotti", azioneDialogo(Dialogo::Archivio));
    voce(file, "Mexit", "Esci", [this] { EsciProgramma(); });

    QMenu* dati = menuBar()->addMenu("Dati");
    dati->setObjectName("Mgen");
    QMenu* mat = dati->addMenu("&Materiali");
    mat->setObjectName("MMat");
    voce(mat, "MCls", "Cemento armato", azioneDialogo(Dialogo::CementoArmato));
    voce(mat, "Mfibre", "Rinforzo", azioneDialogo(Dialogo::Fibra));
    dati->addSeparator()->setObjectName("Msep4");
    voce(dati, "MSezione", "Geometria ", azioneDialogo(Dialogo::Geometria));
    voce(dati, "MarmOnly", "Armatura", azioneDialogo(Dialogo::Armatura));
    voce(dati, "Marm", "Rinforzo", azioneDialogo(Dialogo::Rinforzo));
    dati->addSeparator()->setObjectName("Sep2");
    voce(dati, "MSollCar", "Sollecitazioni ", azioneDialogo(Dialogo::Sollecitazioni));

    // "Calcolo" sits directly on the menu bar; it starts disabled until AggiornaMenu reads the
    // project's flag.
    calcolo_ = menuBar()->addAction("Calcolo");
    calcolo_->setObjectName("MCalc");
    // Marked available so that only the project's flag decides its state.
    disponibili_[calcolo_] = true;
    connect(calcolo_, &QAction::triggered, this, [this] { apriVerifiche(); });
    calcolo_->setEnabled(false);

    QMenu* aiuto = menuBar()->addMenu("&?");
    aiuto->setObjectName("Mint");
    voce(aiuto, "MSomm", "Sommario", [this] { apriGuida(false); })->setShortcut(QKeySequence(Qt::Key_F1));
    voce(aiuto, "MFind", "Cerca argomento", [this] { apriGuida(true); });
    voce(aiuto, "MInfo", "Informazioni su  Quorin_P MIRADUX", [this] {
        Informazioni dlg(QString::fromStdString(prog_.NomePrg + prog_.Versione), this);
        dlg.exec();
    });
}

void FormMain::AggiornaMenu() {
    auto stato = [this](const char* nome, bool abil) {
        // operator[] inserts false for an action never registered, so such an entry is disabled;
        // names not found are skipped.
        if (QAction* a = findChild<QAction*>(nome)) a->setEnabled(abil && disponibili_[a]);
    };
    stato("MCalc", prog_.MCalcAbilitato);
    stato("MStampa", prog_.MStampaAbilitato);
    // Why "Calcolo" is disabled, in the words of the command-line report: on its entry's
    // tooltip and in the status bar.
    const std::string perche = prog_.MCalcAbilitato ? std::string() : CalcoloNonDisponibile(prog_);
    const QString motivo = perche.empty() ? QString()
                                          : QString::fromStdString(std::string(TitoloCalcoloImpossibile) + "\r" + perche);
    calcolo_->setToolTip(QString(motivo).replace('\r', '\n'));
    motivoCalcolo_->setText(QString(motivo).replace('\r', ' '));
    // Results discarded, or a project opened or started: the preview's report is gone.
    if (!prog_.MStampaAbilitato) stampe_.ChiudiAnteprima();
}

bool FormMain::eventFilter(QObject* o, QEvent* e) {
    // The menu bar shows no tooltip of its own: that of "Calcolo", while it says why the entry
    // is disabled, is shown over the entry.
    if (o == menuBar() && e->type() == QEvent::ToolTip) {
        const auto* h = static_cast<QHelpEvent*>(e);
        // The tooltip appears only over "Calcolo" while a reason is set; anywhere else on the bar
        // any tooltip is hidden.
        if (menuBar()->actionAt(h->pos()) == calcolo_ && !motivoCalcolo_->text().isEmpty())
            QToolTip::showText(h->globalPos(), calcolo_->toolTip(), menuBar(), menuBar()->actionGeometry(calcolo_));
        else
            QToolTip::hideText();
        // Every tooltip event on the menu bar is consumed here.
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

void FormMain::apriVerifiche() {
    Verifiche dlg(prog_, this);
    // The results window can reach the strengthening dialog through the same chain, only when that
    // dialog is registered.
    if (aperture_.count(Dialogo::Rinforzo)) dlg.setApriRinforzo([this] { apriDialogo(Dialogo::Rinforzo); });
    dlg.exec();
    AggiornaMenu();
}

void FormMain::aggiornaCaption() { setWindowTitle(QString::fromStdString(prog_.Caption)); }

void FormMain::dispongiTitolo() {
    const int w = centralWidget()->width();
    // 300 twips below the top edge; twips are 15 to the pixel.
    nomeLbl_->move((w - nomeLbl_->width()) / 2, 300 / 15);
    image2_->move((w - image2_->width()) / 2, nomeLbl_->geometry().bottom() + 20);
    // The gap above the second picture is half its own height.
    image1_->move((w - image1_->width()) / 2, image2_->geometry().bottom() + image1_->height() / 2);
}

void FormMain::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The dialog is queued with a zero timer, so it opens after the event has been handled rather
    // than inside it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !prog_.AvvertenzeViste)
        QTimer::singleShot(0, this, [this] { MostraAvvertenze(); });
}

void FormMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Some desktops never activate a window that was not clicked: the warnings come at
    // the first display as well.
    if (!prog_.AvvertenzeViste) QTimer::singleShot(0, this, [this] { MostraAvvertenze(); });
}

void FormMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    dispongiTitolo();
}

void FormMain::MostraAvvertenze() {
    // The guard stops a second dialog when both queued calls arrive, or when activation changes
    // while the modal dialog is up.
    if (prog_.AvvertenzeViste || avvertenzeAperte_) return;
    avvertenzeAperte_ = true;
    // Only OK sets the flag, so closing the dialog any other way brings the warnings back at the
    // next activation.
    Avvertenze dlg(prog_.AvvertenzeViste, this);
    dlg.exec();
    avvertenzeAperte_ = false;
}

void FormMain::closeEvent(QCloseEvent* e) {
    // Closing the window through its frame asks what "Esci" asks.
    if (!inChiusura_ && !confermaUscita()) {
        e->ignore();
        return;
    }
    e->accept();
    QCoreApplication::quit();
}

bool FormMain::confermaUscita() {
    const int r = ControllaSalvataggio();
    // 1 keeps the program open; 2 exits without a further question; 0 (data saved) still asks for
    // confirmation.
    if (r == 1) return false;
    return r == 2 || sink_.chiedi("Attenzione......", "Vuoi davvero uscire dal programma ?");
}

void FormMain::EsciProgramma() {
    if (!confermaUscita()) return;
    inChiusura_ = true;
    close();
}

void FormMain::impostaStampante() {
    QPrinter& pr = stampante();
    const QString fileDiPrima = pr.outputFileName();
    const QPrinter::OutputFormat formatoDiPrima = pr.outputFormat();
    // Without any printer installed the only choice is a PDF file: propose one.
    if (QPrinterInfo::availablePrinterNames().isEmpty() && fileDiPrima.isEmpty())
        pr.setOutputFileName(QDir(cartellaProgetti()).filePath("Relazione.pdf"));
    QPrintDialog dlg(&pr, this);
    dlg.setObjectName("ImpostaStampante");
    dlg.setWindowTitle("Imposta stampante");
    // A set-up chooses printer, paper, orientation and copies, not what to print.
    dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                   QAbstractPrintDialog::PrintShowPageSize);
    // Its confirm button sets the printer up: it must not read as if it printed.
    if (auto* pulsanti = dlg.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = pulsanti->button(QDialogButtonBox::Ok)) ok->setText("OK");
    // The printer keeps what OK chose; Cancel changes nothing.
    if (dlg.exec() != QDialog::Accepted) {
        // Cancel restores the output file and format noted before, which also withdraws the
        // proposed PDF name.
        pr.setOutputFileName(fileDiPrima);
        pr.setOutputFormat(formatoDiPrima);
    }
}

QString FormMain::fileGuida() {
    return QDir(QCoreApplication::applicationDirPath()).filePath("Guida/Quorin2010.hlp");
}

void FormMain::apriGuida(bool) {
    const QString guida = fileGuida();
    // A missing help file or one the desktop cannot open gives the same message.
    if (!QFileInfo::exists(guida) || !QDesktopServices::openUrl(QUrl::fromLocalFile(guida)))
        sink_.mostra("Attenzione!", "Nessun file della guida è installato.", MsgIcon::Information);
}

QString FormMain::cartellaProgetti() {
    const QDir prog(QCoreApplication::applicationDirPath());
    // A Filedati folder beside the executable takes precedence over the home folder.
    if (prog.exists("Filedati")) return prog.filePath("Filedati");
    return QDir::homePath();
}

QString FormMain::cartellaArchivio() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace miradux

namespace miradux {

void FormMain::Init() {
    // Qualified so the free function resetting the project is called, not this member again.
    miradux::Init(prog_);
    AggiornaMenu();
    // The sollicitations entry's state is set from whether its dialog is registered.
    findChild<QAction*>("MSollCar")->setEnabled(disponibili_[findChild<QAction*>("MSollCar")]);
}

QString FormMain::cartellaFile() const {
    if (!cartellaUltimoProgetto_.isEmpty()) return cartellaUltimoProgetto_;
    // The documents folder need not exist (no user folders set up): then the home folder.
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documenti.isEmpty() && QDir(documenti).exists() ? documenti : QDir::homePath();
}

bool FormMain::QuadroFile(int NAction) {
    // Example: an unnamed project starts the dialog at SezRinf1 inside cartellaFile().
    const QString nome = prog_.NomeFile.empty() ? QString("SezRinf1")
                                                : QFileInfo(QString::fromStdString(prog_.NomeFile)).fileName();
    const QString iniziale = QDir(cartellaFile()).filePath(nome);
    QString scelto;
    // The test hook, when set, replaces the dialog entirely.
    if (sceltaFile) {
        scelto = sceltaFile(NAction, iniziale);
    } else {
        const QString filtro = QString::fromStdString("file di " + prog_.NomePrg + "(*.tra)");
        // 1 opens an existing file; any other value saves to any path.
        const bool apri = NAction == 1;
        QFileDialog dlg(this, apri ? "Apri file" : "Salva file", iniziale, filtro);
        dlg.setAcceptMode(apri ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dlg.setFileMode(apri ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // The extension is added inside the dialog, so that its overwrite question sees the
        // file that will be written.
        dlg.setDefaultSuffix("tra");
        if (dlg.exec() == QDialog::Accepted) scelto = dlg.selectedFiles().value(0);
    }
    // A cancelled dialog keeps the project's path.
    if (scelto.isEmpty()) return false;
    prog_.NomeFile = scelto.toStdString();
    return true;
}

int FormMain::ControllaSalvataggio() { return miradux::ControllaSalvataggio(prog_, sink_); }

void FormMain::NuovoFile() {
    if (ControllaSalvataggio() == 1) return;
    miradux::NuovoFile(prog_);
    aggiornaCaption();
    AggiornaMenu();
}

void FormMain::CaricaFile() {
    if (ControllaSalvataggio() == 1) return;
    // Kept so a refused file can give the path back.
    const std::string prima = prog_.NomeFile;
    if (!QuadroFile(1)) return;
    // A refused file leaves the open project as it was, with its own path for "Salva".
    if (!ApriPercorso(QString::fromStdString(prog_.NomeFile))) prog_.NomeFile = prima;
}

bool FormMain::ApriPercorso(const QString& percorso) {
    const EsitoFile e = miradux::CaricaFile(prog_, percorso.toStdString());
    // The folder is remembered only for a file that loaded.
    if (e.ok)
        cartellaUltimoProgetto_ = QFileInfo(percorso).absolutePath();
    else
        sink_.mostra(e.messaggio.titolo, e.messaggio.testo, e.messaggio.icona);
    aggiornaCaption();
    AggiornaMenu();
    return e.ok;
}

void FormMain::SalvaFile(int KName) {
    const std::string prima = prog_.NomeFile;
    // KName 1 asks for a path first; 0 saves to the current NomeFile.
    if (KName == 1 && !QuadroFile(2)) return;
    const EsitoFile e = miradux::SalvaFile(prog_, prog_.NomeFile);
    if (e.ok) {
        cartellaUltimoProgetto_ = QFileInfo(QString::fromStdString(prog_.NomeFile)).absolutePath();
    } else {
        // A failed save keeps the project's path as it was before the dialog.
        prog_.NomeFile = prima;
        sink_.mostra(e.messaggio.titolo, e.messaggio.testo, e.messaggio.icona);
    }
    // Only the caption is refreshed; the menus keep their state after a save.
    aggiornaCaption();
}

}  // namespace miradux
