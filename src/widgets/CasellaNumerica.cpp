#include "widgets/CasellaNumerica.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QValidator>
#include <utility>

#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/Tools.h"

namespace miradux {

namespace {

qsizetype inizioComune(const QString& prima, const QString& dopo) {
    const qsizetype n = std::min(prima.size(), dopo.size());
    qsizetype p = 0;
    while (p < n && prima[p] == dopo[p]) ++p;
    return p;
}

// What an edit put into the text: the part of the new text between what it kept at the
// start and at the end of the old one.
QString inserito(const QString& prima, const QString& dopo) {
    const qsizetype n = std::min(prima.size(), dopo.size());
    const qsizetype p = inizioComune(prima, dopo);
    qsizetype s = 0;
    while (s < n - p && prima[prima.size() - 1 - s] == dopo[dopo.size() - 1 - s]) ++s;
    return dopo.mid(p, dopo.size() - p - s);
}

}  // namespace

// Judges every edit, whatever its way in (keys, paste, drop, middle click, input method):
// an edit that brings in a refused character is turned back to the text before it.
class CasellaNumerica::Filtro : public QValidator {
public:
    explicit Filtro(CasellaNumerica* c) : QValidator(c), c_(c) {}
    State validate(QString& testo, int& pos) const override {
        if (c_->programma_ || c_->utente_ == 0 || c_->ammesso(inserito(c_->precedente_, testo))) return Acceptable;
        pos = static_cast<int>(inizioComune(c_->precedente_, testo));
        testo = c_->precedente_;
        return Acceptable;
    }

private:
    CasellaNumerica* c_;
};

CasellaNumerica::CasellaNumerica(int modo, QWidget* parent) : QLineEdit(parent), modo_(modo) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { precedente_ = t; });
    connect(this, &QLineEdit::textEdited, this, [this] { cambiato_ = true; });
    setValidator(new Filtro(this));
}

void CasellaNumerica::setText(const QString& testo) {
    programma_ = true;
    QLineEdit::setText(testo);
    programma_ = false;
}

bool CasellaNumerica::ammesso(const QString& testo) const {
    for (QChar ch : testo)
        if (FiltroTasti(ch.unicode(), modo_) == 0) return false;
    return true;
}

void CasellaNumerica::setVicini(QWidget* sopra, QWidget* sotto) {
    ordinata_ = true;
    sopra_ = sopra;
    sotto_ = sotto;
}

void CasellaNumerica::Concatena(const QList<QWidget*>& ordine, bool ciclo) {
    const qsizetype n = ordine.size();
    for (qsizetype i = 0; i < n; ++i) {
        auto* c = qobject_cast<CasellaNumerica*>(ordine[i]);
        if (!c) continue;
        QWidget* sopra = i > 0 ? ordine[i - 1] : (ciclo ? ordine[n - 1] : nullptr);
        QWidget* sotto = i + 1 < n ? ordine[i + 1] : (ciclo ? ordine[0] : nullptr);
        c->setVicini(sopra, sotto);
    }
}

void CasellaNumerica::LasciaCasella(QWidget* finestra) {
    auto* c = finestra ? qobject_cast<CasellaNumerica*>(finestra->focusWidget()) : nullptr;
    if (!c) return;
    if (c->hasFocus()) {
        c->clearFocus();
    } else if (c->dentro_) {
        // Its window is not the active one: no focus event would come.
        c->dentro_ = false;
        c->leggi();
    }
}

void CasellaNumerica::Avvisi(QWidget* finestra, MessageSink& avvisi) {
    for (CasellaNumerica* c : finestra->findChildren<CasellaNumerica*>()) c->avvisi_ = &avvisi;
}

void CasellaNumerica::sposta(bool giu) {
    if (!ordinata_) {
        focusNextPrevChild(giu);
        return;
    }
    QWidget* w = giu ? sotto_ : sopra_;
    // Pass over what cannot take the focus; a chain that leads back here stops.
    for (int passi = 0; w && w != this && !(w->isEnabled() && w->isVisible()); ++passi) {
        auto* c = qobject_cast<CasellaNumerica*>(w);
        w = c && c->ordinata_ && passi < 100 ? (giu ? c->sotto_ : c->sopra_).data() : nullptr;
    }
    if (w && w != this) w->setFocus(Qt::TabFocusReason);
}

bool CasellaNumerica::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu: {
        ++utente_;
        const bool fatto = QLineEdit::event(e);
        --utente_;
        return fatto;
    }
    default:
        return QLineEdit::event(e);
    }
}

void CasellaNumerica::keyPressEvent(QKeyEvent* e) {
    const bool comando = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (comando) break;
        if (!primaDiSpostare || primaDiSpostare(true)) sposta(true);
        return;
    case Qt::Key_Up:
        if (comando) break;
        if (!primaDiSpostare || primaDiSpostare(false)) sposta(false);
        return;
    default:
        break;
    }
    // A refused character is swallowed here, so that the selection stays as it was. With
    // Ctrl (and Shift) the key is a shortcut such as Ctrl+V, which types nothing itself.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    const bool scorciatoia = m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!scorciatoia && !ammesso(e->text())) return;
    QLineEdit::keyPressEvent(e);
}

void CasellaNumerica::selezionaTutto() {
    const Selezione s = SelTesto();
    setSelection(s.inizio, std::min(s.lunghezza, static_cast<int>(text().size())));
}

void CasellaNumerica::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Coming back from another window or a menu, the box keeps what the user was typing.
    if (dentro_) return;
    dentro_ = true;
    cambiato_ = false;
    if (testoEntrata) setText(testoEntrata());
    selezionaTutto();
    // The click that gave the focus places the cursor after this: select once it is done.
    if (e->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) selezionaTutto();
        });
}

void CasellaNumerica::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    dentro_ = false;
    leggi();
}

void CasellaNumerica::leggi() {
    const bool cambiato = std::exchange(cambiato_, false);
    std::string rifiuto;
    if (cambiato && memorizzaTesto) {
        memorizzaTesto(text());
    } else if (memorizza && cambiato) {
        const std::string scritto = text().trimmed().toStdString();
        // A number of a magnitude no value has is refused here too, whatever the box stores.
        if (const std::optional<double> v = LeggiUnNumero(scritto))
            rifiuto = ValoreAmmesso(*v) ? memorizza(*v) : RifiutoValore(*v, regola::Qualsiasi, {1, unita_.testo});
        else if (!scritto.empty())
            rifiuto = TestoDatoRifiutato("\"" + scritto + "\"", "valore non leggibile");
    }
    // The stored value is in the box before the message that says why it came back.
    if (testoUscita) setText(testoUscita());
    if (!rifiuto.empty() && avvisi_) avvisi_->mostra(kTitoloDatoRifiutato, rifiuto, MsgIcon::Critical);
    emit lasciata();
}

void CasellaNumerica::conRegola(const Regola& r, const UnitaCasella& u, std::function<void(double)> salva,
                                std::function<std::string(double, const Unita&)> verifica) {
    unita_ = u.unita;
    memorizza = [&r, u, salva = std::move(salva), verifica = std::move(verifica)](double v) {
        const double m = u.inModello(v);
        if (std::string rifiuto = RifiutoValore(m, r, u.unita); !rifiuto.empty()) return rifiuto;
        if (verifica)
            if (const std::string motivo = verifica(m, u.unita); !motivo.empty())
                return TestoDatoRifiutato(TestoLimite(m, u.unita), motivo);
        salva(m);
        return std::string();
    };
}

}  // namespace miradux
