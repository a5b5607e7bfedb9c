/*
 * Edits the product archive held in the project one row at a time, in four boxes bound to the
 * current row riga_, beside a list of the product names. Entering any box reloads all four boxes
 * from riga_ through entrata. The arrow keys only record a step in passo_, which uscita applies
 * when the box is left, so the row changes between leaving one box and entering the next. Every
 * edit goes straight into P_.Archivio, and NProd is recounted from the table after each edit
 * rather than kept by hand. "Annulla" puts back the copy taken when the dialog was built, and
 * "&Esci" writes the file from the table.
 */
#include "strengthening/ArchivioFrm.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ArchivioFile.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/Tools.h"
#include "project/Conferme.h"
#include "project/Progetto.h"
#include "widgets/CasellaNumerica.h"
#include "widgets/Controlli.h"
#include "widgets/CursoreAttesa.h"
#include "widgets/FormGeometry.h"
#include "widgets/Numeri.h"
#include "widgets/QtMessageSink.h"

namespace miradux {

namespace {

// Share of the screen the editor takes.
constexpr double AltezzaSchermo = 0.428385;
constexpr double LarghezzaSchermo = 0.695312;

// Field i (1..4): its caption, the unit its label shows, the unit of the box over the
// table's and the rule the archive file keeps to.
struct Campo {
    const char* nome;
    const char* unita;
    const UnitaCasella* misura;
    const Regola* regola;
};
// Index 0 is empty so that Campi[i] matches the field numbers 1..4 used as archive columns and as
// Livello_[i - 1].
const Campo Campi[5] = {{},
                        {"nome", "", &in::Numero, &regola::Qualsiasi},
                        {"area", "cm ²", &in::Cm2, &regola::AreaStriscia},
                        {"larghezza striscie", "cm", &in::Cm, &regola::Lunghezza},
                        {"spessore striscie", "mm", &in::Mm, &regola::SpessoreStratoFibra}};

// Down, Return and Enter all count as moving on, so any of them from the thickness box sets the
// step to the next row.
bool avanti(int tasto) { return tasto == Qt::Key_Down || tasto == Qt::Key_Return || tasto == Qt::Key_Enter; }

}  // namespace

ArchivioFrm::ArchivioFrm(Progetto& P, QWidget* parent, const std::filesystem::path& cartella)
    : QDialog(parent), P_(P), cartella_(cartella), fileIncompleto_(ArchivioIncompleto(cartella)) {
    setObjectName("ArchivioFrm");
    setWindowTitle("Archivio dei prodotti");
    PosizionaControlli();
    riga_ = 1;
    // An empty archive is filled before the list is built and before the copy is taken, so
    // "Annulla" returns to the filled table, not to an empty one.
    if (P_.Archivio.NProd == 0) InizArchivio(P_.Archivio);
    ListaProdotti();
    // Taken after any initialisation and before any edit: this copy is what Annulla_Click
    // restores.
    copia_ = P_.Archivio;
    CalcNl();
}

void ArchivioFrm::PosizionaControlli() {
    auto* tutto = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox("Definizione archivio prodotti", this);
    Frame1->setObjectName("Frame1");
    auto* f = new QHBoxLayout(Frame1);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("prodotto n.", Frame1), 0, 0);
    LivCor_ = new QLabel(Frame1);
    LivCor_->setObjectName("LivCor");
    LivCor_->setFrameShape(QFrame::Panel);
    LivCor_->setFrameShadow(QFrame::Sunken);
    LivCor_->setMinimumWidth(50);
    g->addWidget(LivCor_, 0, 1, Qt::AlignLeft);
    for (int i = 1; i <= 4; ++i) {
        auto* c = new CasellaNumerica(i == 1 ? 2 : 0, Frame1);
        c->setObjectName(QString("Livello(%1)").arg(i));
        // The filter sees the keys of the four boxes before they do, and it is where Up and Down
        // choose the row step.
        c->installEventFilter(this);
        g->addWidget(new QLabel(Campi[i].nome, Frame1), i, 0);
        g->addWidget(c, i, 1);
        g->addWidget(new QLabel(Campi[i].unita, Frame1), i, 2);
        Livello_[i - 1] = c;
    }
    g->setColumnStretch(1, 1);
    g->setRowStretch(5, 1);
    f->addLayout(g, 1);
    auto* elenco = new QGridLayout;
    ListLiv_ = new QListWidget(Frame1);
    ListLiv_->setObjectName("ListLiv");
    elenco->addWidget(ListLiv_, 0, 0, 1, 2);
    const char* comandi[2] = {"Elimina prodotto ", "Inserisci prodotto "};
    for (int i = 0; i < 2; ++i) {
        Command2_[i] = Pulsante(comandi[i], Frame1, QString("Command2(%1)").arg(i));
        elenco->addWidget(Command2_[i], 1, i);
    }
    f->addLayout(elenco, 1);
    tutto->addWidget(Frame1, 1);

    CancelButton_ = Pulsante("Annulla", this, "CancelButton");
    Ok_ = Pulsante("&Esci", this, "Ok");
    auto* sotto = new QHBoxLayout;
    sotto->addStretch(1);
    for (QPushButton* b : {CancelButton_, Ok_}) sotto->addWidget(b);
    tutto->addLayout(sotto);

    CasellaNumerica::Concatena({Livello_[0], Livello_[1], Livello_[2], Livello_[3]}, true);
    QWidget* ordine[] = {Livello_[0], Livello_[1], Livello_[2], Livello_[3], Command2_[0],
                         Command2_[1], CancelButton_, Ok_, ListLiv_};
    for (std::size_t i = 0; i + 1 < std::size(ordine); ++i) setTabOrder(ordine[i], ordine[i + 1]);

    Archivio& A = P_.Archivio;
    for (int i = 1; i <= 4; ++i) {
        CasellaNumerica* c = Livello_[i - 1];
        // Entering any of the four boxes first refills all of them from the current row, then
        // returns the box's own fresh text; after a row change every field shows the new row's
        // values.
        c->testoEntrata = [this, i] {
            entrata();
            return Livello_[i - 1]->text();
        };
        if (i == 1) {
            // A name is one line: line breaks that came in with a paste become blanks.
            c->memorizzaTesto = [this, &A](const QString& t) {
                QString nome = t;
                nome.replace('\r', ' ').replace('\n', ' ');
                // The name goes to column 1 of whatever row riga_ holds when the box stores it.
                A.set(riga_, 1, nome.toStdString());
            };
        } else {
            // scala turns the stored value into the unit the box shows; the same factor is used
            // here and in entrata, so the two always agree.
            const double scala = Campi[i].misura->unita.scala;
            // The value goes to column i of whatever row riga_ holds at the time of storing.
            c->conRegola(*Campi[i].regola, *Campi[i].misura, [this, &A, i](double v) { A.set(riga_, i, v); });
            c->testoUscita = [this, &A, i, scala] { return Num(A.Numero(riga_, i) * scala, P_.Separatore); };
        }
        // Leaving a box is what applies the row step chosen in eventFilter, through uscita.
        connect(c, &CasellaNumerica::lasciata, this, [this, i] { uscita(i); });
    }

    // A click and an activation both jump to the chosen row.
    connect(ListLiv_, &QListWidget::clicked, this, [this](const QModelIndex& m) { ListLiv_Click(m.row()); });
    connect(ListLiv_, &QListWidget::activated, this, [this](const QModelIndex& m) { ListLiv_Click(m.row()); });
    connect(Command2_[0], &QPushButton::clicked, this, &ArchivioFrm::Elimina_Click);
    connect(Command2_[1], &QPushButton::clicked, this, &ArchivioFrm::Inserisci_Click);
    connect(CancelButton_, &QPushButton::clicked, this, &ArchivioFrm::Annulla_Click);
    connect(Ok_, &QPushButton::clicked, this, &ArchivioFrm::Esci_Click);

    const QRect schermo = AreaSchermo(this);
    CasellaNumerica::Avvisi(this, MessaggiDi(P_));
    // The size is a fixed share of the screen's available area, e.g. 1920×1080 gives about
    // 1335×463.
    AdattaAlloSchermo(this, QSize(qRound(schermo.width() * LarghezzaSchermo), qRound(schermo.height() * AltezzaSchermo)));
}

void ArchivioFrm::CalcNl() {
    const Archivio& A = P_.Archivio;
    int n = 0;
    // Scanning from the top row downward stops at the first row in use, so gaps below it count:
    // with rows 1, 2 and 5 in use NProd becomes 5, and with none in use it is 0.
    for (int R = Archivio::MaxProdotti; R >= 1 && n == 0; --R)
        if (A.RigaProdotto(R)) n = R;
    P_.Archivio.NProd = n;
}

void ArchivioFrm::ListaProdotti() {
    ListLiv_->clear();
    // One entry per row up to NProd, rows of a gap included, so list index r always stands for row
    // r + 1, as ListLiv_Click assumes.
    for (int R = 1; R <= P_.Archivio.NProd; ++R)
        ListLiv_->addItem(QString::fromStdString(P_.Archivio.Testo(R, 1, P_.Separatore)));
}

// The current row in its label and, when it is listed, highlighted in the list (shown only).
void ArchivioFrm::mostraRiga() {
    LivCor_->setText(Fmt("2.0", riga_, P_.Separatore));
    // A row past the last listed product, such as a new one being typed, only shows its number.
    if (riga_ <= ListLiv_->count()) ListLiv_->setCurrentRow(riga_ - 1);
}

void ArchivioFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show sets the row display and the focus; later shows keep the user's place.
    if (mostrato_) return;
    mostrato_ = true;
    mostraRiga();
    // Focusing the name box fires its testoEntrata, which loads row 1 into all four boxes.
    Livello_[0]->setFocus();
}

void ArchivioFrm::entrata() {
    const Archivio& A = P_.Archivio;
    // All four boxes are rewritten, not only the one entered, so moving from the thickness of one
    // row to the name of the next shows the whole next row.
    Livello_[0]->setText(QString::fromStdString(A.Testo(riga_, 1, P_.Separatore)));
    for (int i = 2; i <= 4; ++i)
        Livello_[i - 1]->setText(Num(A.Numero(riga_, i) * Campi[i].misura->unita.scala, P_.Separatore));
    mostraRiga();
}

void ArchivioFrm::uscita(int campo) {
    // Recounted after every field so that a row just filled or emptied changes NProd at once;
    // Inserisci_Click and Elimina_Click test that count.
    CalcNl();
    // The list is rebuilt only on leaving the thickness box, the last field of a row.
    if (campo == 4) ListaProdotti();
    riga_ += passo_;
    // Reset so that leaving a box by mouse or Tab after an arrow key does not move the row again.
    passo_ = 0;
    // Only the label changes here; the boxes are refilled when the next one is entered.
    LivCor_->setText(Fmt("2.0", riga_, P_.Separatore));
}

bool ArchivioFrm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    // With Ctrl, Alt or Meta held, the key goes on without setting any step.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    int campo = 0;
    for (int i = 1; i <= 4; ++i)
        if (o == Livello_[i - 1]) campo = i;
    if (campo == 0) return QDialog::eventFilter(o, e);
    // Down from the thickness goes on with the name of the next row, Up from the name with
    // the thickness of the previous one; the row changes when the field is left.
    if (avanti(k->key())) {
        // Down from the name, area or width sets step 0, so an older step never survives; on row
        // MaxProdotti the thickness also keeps the row.
        passo_ = campo == 4 && riga_ < Archivio::MaxProdotti ? 1 : 0;
    } else if (k->key() == Qt::Key_Up) {
        // Consumed: the focus stays in the name of row 1, since there is no row 0.
        if (campo == 1 && riga_ == 1) return true;
        passo_ = campo == 1 ? -1 : 0;
    }
    // Otherwise the key is never consumed here, so the box still moves the focus on its own.
    return false;
}

void ArchivioFrm::ListLiv_Click(int indice) {
    // No selection (-1) falls back to row 1; the focus change then loads that row through
    // testoEntrata.
    riga_ = indice >= 0 ? indice + 1 : 1;
    Livello_[0]->setFocus();
}

void ArchivioFrm::Inserisci_Click() {
    Archivio& A = P_.Archivio;
    // Inserting needs a free row at the bottom and a current row among the products; e.g. at riga_
    // 6 with NProd 5 there is nothing to push down.
    if (A.NProd >= Archivio::MaxProdotti || riga_ > A.NProd) {
        QApplication::beep();
        return;
    }
    // Rows are copied from the bottom up, so each one moves before it is overwritten: with NProd 3
    // and riga_ 2, row 3 goes to 4, then row 2 to 3, and row 2 is cleared.
    for (int R = A.NProd; R >= riga_; --R)
        for (int c = 1; c <= Archivio::Colonne; ++c) A.set(R + 1, c, A(R, c));
    for (int c = 1; c <= Archivio::Colonne; ++c) A.set(riga_, c, 0.0);
    // The cleared row lies inside the used range, so CalcNl still counts the moved last row: NProd
    // goes from 3 to 4.
    CalcNl();
    ListaProdotti();
    Livello_[0]->setFocus();
}

void ArchivioFrm::Elimina_Click() {
    Archivio& A = P_.Archivio;
    if (riga_ > A.NProd) {
        QApplication::beep();
        return;
    }
    // Projects store the product's number: the ones after it move up and take it.
    std::string domanda =
        "Eliminare il prodotto n. " + std::to_string(riga_) + " \"" + A.Testo(riga_, 1, P_.Separatore) + "\"?";
    if (riga_ < A.NProd)
        domanda += "\rI prodotti successivi prendono il numero precedente: i progetti che usano i prodotti successivi "
                   "ne useranno un altro.";
    QtMessageSink conferma(this);
    // The project's own sink asks when it has one; otherwise a sink shown over this dialog does.
    MessageSink& m = P_.Messaggi ? *P_.Messaggi : conferma;
    if (!m.chiedi("Attenzione", domanda)) return;
    // The last remaining product is cleared in place and the count set to 0 directly.
    if (A.NProd == 1) {
        for (int c = 1; c <= Archivio::Colonne; ++c) A.set(1, c, 0.0);
        A.NProd = 0;
        riga_ = 1;
    } else {
        // Later rows move up one, the vacated last row is cleared and the count drops; e.g.
        // deleting row 4 of 4 leaves riga_ at 3.
        for (int R = riga_; R < A.NProd; ++R)
            for (int c = 1; c <= Archivio::Colonne; ++c) A.set(R, c, A(R + 1, c));
        for (int c = 1; c <= Archivio::Colonne; ++c) A.set(A.NProd, c, 0.0);
        --A.NProd;
        if (riga_ > A.NProd) riga_ = A.NProd;
    }
    // Also drops any empty rows that the shift left at the end.
    CalcNl();
    ListaProdotti();
    Livello_[0]->setFocus();
}

// Closing by Escape or by the frame therefore asks too, and a refusal leaves the dialog open.
void ArchivioFrm::reject() { Annulla_Click(); }

void ArchivioFrm::Annulla_Click() {
    QtMessageSink domanda(this);
    MessageSink& m = P_.Messaggi ? *P_.Messaggi : domanda;
    if (!m.chiedi("Attenzione", "Tutte le modifiche saranno annullate!Vuoi procedere?", MsgIcon::NoIcon)) return;
    // Restores the whole table, count included, as it was when the dialog was built.
    P_.Archivio = copia_;
    CalcNl();
    // The base class's reject, so the override does not run again.
    QDialog::reject();
}

void ArchivioFrm::Esci_Click() {
    QtMessageSink domanda(this);
    MessageSink& m = P_.Messaggi ? *P_.Messaggi : domanda;
    // A file that could not be read whole holds products the table lacks: replacing it
    // loses them, so the user decides.
    const bool scrivi =
        !fileIncompleto_ ||
        m.chiedi("Attenzione",
                 "Il file dell'archivio prodotti non è stato letto per intero: sostituendolo si perdono i prodotti "
                 "che non è stato possibile leggere.\rVuoi sostituire il file con l'archivio attuale?");
    // A failed write has already shown its message; the dialog closes either way, with the table
    // kept in the project.
    if (scrivi) SalvaArchivio();
    accept();
}

bool ArchivioFrm::SalvaArchivio() {
    std::string errore;
    {
        // The wait cursor lasts only for the write and is gone before any message box opens.
        CursoreAttesa attesa;
        errore = ScriviArchivio(P_.Archivio, cartella_);
    }
    if (errore.empty()) {
        // A successful write makes the file whole, so a later "&Esci" does not ask again.
        fileIncompleto_ = false;
        // Written, the table is the user's archive: no longer a stand-in for one.
        P_.Archivio.Sostituti = false;
        return true;
    }
    QtMessageSink avviso(this);
    MessageSink& m = P_.Messaggi ? *P_.Messaggi : avviso;
    m.mostra("Impossibile salvare l'archivio!",
             "Il file \"" + FileArchivio(cartella_).string() + "\" non è stato salvato:\r" + errore +
                 ".\rI prodotti restano in memoria fino alla chiusura del programma.",
             MsgIcon::Critical);
    return false;
}

}  // namespace miradux
