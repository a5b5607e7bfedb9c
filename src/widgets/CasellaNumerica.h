#pragma once
// The input box of every dialog: it selects its text when it gets the focus, lets through
// only the characters its mode allows (typed, pasted or dropped: a paste holding one
// refused character is refused whole) while the editing keys always work, moves the focus
// with Enter, Down and Up, and on leaving hands the number read to the dialog. A comma and a
// point are both decimal separators. A text that is not one number (an empty one too) is
// refused like a value out of range: the stored value comes back, and the box says why
// (an emptied box, where the user typed nothing, says nothing).

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <functional>
#include <string>

#include "model/Regole.h"

namespace miradux {

class MessageSink;
struct UnitaCasella;

class CasellaNumerica : public QLineEdit {
    Q_OBJECT
public:
    // modo: the key filter's mode (0 unsigned numbers, 1 signed numbers, 2 names).
    explicit CasellaNumerica(int modo, QWidget* parent = nullptr);
    int modo() const { return modo_; }

    // A text the program puts in the box: the key filter does not judge it (nor any text
    // put in outside the user's own input).
    void setText(const QString& testo);

    // Where Down (and Enter, which acts as Down) and Up take the focus; a null widget:
    // nowhere. A disabled or hidden box in the way is passed over along its own
    // neighbours. Until this is called the keys follow the tab order.
    void setVicini(QWidget* sopra, QWidget* sotto);
    // Chains the widgets in this order; with ciclo the last one leads back to the first.
    static void Concatena(const QList<QWidget*>& ordine, bool ciclo = false);
    // Leaves the input box that has the focus in the window, if any, so that what the user
    // typed is read before the window acts on its data: a shortcut, Esc or the close box
    // take no focus from the box. The application's window rules call it (Avvio.h).
    static void LasciaCasella(QWidget* finestra);
    // Where the boxes of the window say why they refused an entry: each dialog hands them
    // its project's sink once they are built. A box without one says nothing.
    static void Avvisi(QWidget* finestra, MessageSink& avvisi);
    // Reads the entry as leaving the box does, while the box keeps the focus: the key of a
    // row editor that stores a row and goes on to the next.
    void leggiOra() { leggi(); }

    // Asked when Down (or Enter) or Up is pressed, before the focus moves (giu: Down); false
    // keeps the focus here. Row editors note there the row the next box is to show.
    std::function<bool(bool giu)> primaDiSpostare;

    // The text shown when the box gets the focus (the stored value); unset: the text stays.
    std::function<QString()> testoEntrata;
    // Takes the number read when the box is left after the user changed its text; the
    // dialog stores it if it accepts it, and otherwise gives the message that says why
    // (TestoDatoRifiutato, Regole.h), "" when it took it. A box left unchanged stores
    // nothing, so that a value shown rounded is never stored rounded.
    std::function<std::string(double)> memorizza;
    // For a name box (mode 2): takes the text as typed instead of a number, on the same terms.
    std::function<void(const QString&)> memorizzaTesto;
    // The stored value as the box shows it after an entry, whether accepted or not.
    std::function<QString()> testoUscita;

    // The unit the box shows its number in: its refusals state the value typed in it.
    void setUnita(const Unita& u) { unita_ = u; }
    // Binds the box to a value of rule r (Regole.h) that it shows in unit u: an entry is
    // stored by `salva` (in the model's unit) only when r admits it and `verifica`, where
    // given, finds nothing against it (the reason why not in the unit handed, "" to store: a
    // level outside the section), so that no box stores what the project file would refuse.
    // A refused entry leaves the stored value, and the box says why, naming the value and the
    // limit in its own unit.
    void conRegola(const Regola& r, const UnitaCasella& u, std::function<void(double)> salva,
                   std::function<std::string(double, const Unita&)> verifica = {});

signals:
    // An entry was read and the stored value shown again.
    void lasciata();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    class Filtro;
    bool ammesso(const QString& inserito) const;
    void sposta(bool giu);
    void selezionaTutto();
    void leggi();

    int modo_;
    bool programma_ = false;  // the text is being set by the program
    int utente_ = 0;          // inside a key, input-method, drop, click or menu of the user
    bool dentro_ = false;     // entered and not yet left (another window may be active)
    bool cambiato_ = false;   // the user edited the text since the box was entered
    QString precedente_;      // the text before the edit under judgement
    bool ordinata_ = false;
    QPointer<QWidget> sopra_, sotto_;
    MessageSink* avvisi_ = nullptr;
    Unita unita_;
};

// Typed units to the model's: cm, mm and cm² to m and m², N/mm² to kN/m².
inline double DaCm(double v) { return v / 100; }
inline double DaMm(double v) { return v / 1000; }
inline double DaCm2(double v) { return v / 10000; }
inline double DaNmm2(double v) { return v * 1000; }
inline double ComeDigitato(double v) { return v; }

// The unit a box shows: how its messages state a value the model holds, and the typed number
// brought to the model's unit.
struct UnitaCasella {
    Unita unita;
    double (*inModello)(double);
};

namespace in {
inline constexpr UnitaCasella Numero{unita::Numero, ComeDigitato};
inline constexpr UnitaCasella Cm{unita::Cm, DaCm};
inline constexpr UnitaCasella Mm{unita::Mm, DaMm};
inline constexpr UnitaCasella Cm2{unita::Cm2, DaCm2};
inline constexpr UnitaCasella Gradi{unita::Gradi, Radianti};
inline constexpr UnitaCasella Nmm2{unita::Nmm2, DaNmm2};
inline constexpr UnitaCasella kN{unita::kN, ComeDigitato};
inline constexpr UnitaCasella kNm{unita::kNm, ComeDigitato};
}  // namespace in

}  // namespace miradux
