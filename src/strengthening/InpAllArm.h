#pragma once
// The strengthening dialog: the strips bonded for bending at the bottom, at the top and on
// the sides (product, plies, strips, own width and thickness in edition "C", heights of the
// side pairs), the adhesive and concrete thicknesses, and the shear strips or wraps
// (product, plies, spacing, angle, layout, adjoining slab, glued-in bars of a flat beam).
// Every control writes into the project at once; OK recomputes, checks and invalidates, after
// a change only (here or in a window opened from here).

#include <QDialog>
#include <array>
#include <set>
#include <string>

#include "widgets/DatiAperti.h"
#include "widgets/Dialoghi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace miradux {

struct Progetto;
class CasellaNumerica;
class GrigliaRisultati;
class PictureBox;

class InpAllArm : public QDialog {
    Q_OBJECT
public:
    // geometria: the outline dialog can be asked for ("Geometria" is enabled).
    explicit InpAllArm(Progetto& P, QWidget* parent = nullptr, bool geometria = false);

    // The dialog the user asked for on leaving ("Geometria"), or none.
    Dialogo successivo() const { return successivo_; }

    // Fills every control from the project; runs when the dialog is shown and whenever a
    // dialog opened from it closes.
    void attiva();
    // "&OK": recomputes what depends on the strengthening, checks the shear strips and
    // discards the results, when the data changed since the dialog opened; then closes.
    void Ok_Click();

    // The current side pair (1-based) that the position box edits.
    int NastroCor() const { return NastroCor_; }

protected:
    void showEvent(QShowEvent* e) override;
    // The window's close box and Escape confirm as OK: the shear check relies on the
    // spacing that only the confirmation sets. Without a change they leave the project, its
    // results and its saved state as they were.
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The controls of one bending position k (0 bottom, 1 top, 2 sides).
    struct Posizione {
        QGroupBox* frame = nullptr;
        QComboBox* RinfComb = nullptr;
        QComboBox* NumStrCombo = nullptr;
        QComboBox* NStrisceComb = nullptr;
        CasellaNumerica* Text3 = nullptr;
        CasellaNumerica* SpesText = nullptr;
        QCheckBox* InputCheck = nullptr;
        QPushButton* eliminaRinf = nullptr;
    };

    void costruisci(bool geometria);
    QGroupBox* gruppoFlessione();
    QGroupBox* posizioneFlessione(int k);
    QGroupBox* gruppoTaglio();
    QGroupBox* gruppoBarre();
    void collegaCaselle();

    bool edizioneC() const;
    void CaricaCombo();
    void CaricaComboT();
    void ridisegna();
    // Shows list row `riga`; a row outside the list shows the placeholder, stores nothing
    // and gives `avviso` (once per opening) unless it is empty.
    void mostraRiga(QComboBox* c, int riga, const std::string& avviso);
    void mostraProdotto(int k);
    // A ply or strip list of the position named ("inferiore", "a taglio") at the stored count `n`:
    // its row, or the count written in the box where the list has no such row (with a warning,
    // once); the placeholder for 0.
    void mostraConteggio(const char* rinforzo, QComboBox* c, int n, const char* cosa);
    void segnaposto(int k);
    void attivaFlessione(int k);
    void attivaTaglio();
    void attivaSolaio();
    void attivaTraveSpessore();

    // Width check of the bottom and top strips: n strips `larghezza` wide (m) on the face.
    bool larghezzaAmmessa(int k, double larghezza, int n);
    // Thickness check of the plies that a list gives the strips of `rinforzo` ("inferiore", "a
    // taglio"): `strati` plies `spessore` thick together (m) keep to regola::SpessoreRinforzo;
    // otherwise the choice is refused with the reason.
    bool spessoreAmmesso(const char* rinforzo, double spessore, int strati);
    // Side check: n pairs at their heights stay on the side face with strips `larghezza` tall
    // (m); otherwise the first pair that leaves it is named.
    bool coppieAmmesse(double larghezza, int n);
    // The area of position k from the sizes its strips now have (AreaNastri).
    void aggiornaAreaFlessione(int k);

    void RinfComb_Click(int k, int riga);
    void NumStrCombo_Click(int k, int riga);
    void NStrisceComb_Click(int k, int riga);
    void InputCheck_Click(int k);
    void eliminaRinf_Click(int k);
    void PrepTabPos();
    void FillTabPos();
    // The grid, the current pair and its height box for the pairs the section now holds.
    void mostraCoppie();
    void TabPos_Click(int r);
    // A side pair addressed by NastroCor_ exists and its height box is open.
    bool coppiaCorrente() const;
    void posText_Invio();

    void RinfCombT_Click(int riga);
    void NumStrComboT_Click(int riga);
    void InputCheckT_Click();
    void eliminaTRinf_Click();
    void SolCheck_Click();
    void mostraSolaio();
    void didascalieTaglio(bool abilitate);

    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    Progetto& P_;
    DatiAperti aperti_;
    Dialogo successivo_ = Dialogo::Nessuno;
    bool confermato_ = false;
    bool mostrato_ = false;
    int NastroCor_ = 1;
    std::set<std::string> avvisati_;

    std::array<Posizione, 3> pos_;
    GrigliaRisultati* TabPos_ = nullptr;
    CasellaNumerica* posText_ = nullptr;
    QLabel* nastroView_ = nullptr;
    std::array<QLabel*, 3> didascalieLaterali_{};  // "nastro", "posizione Yi", "cm"
    CasellaNumerica* taText_ = nullptr;
    CasellaNumerica* tcText_ = nullptr;

    QGroupBox* Frame1_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    QLabel* Label6_ = nullptr;
    QPushButton* Command5_ = nullptr;
    QComboBox* RinfCombT_ = nullptr;
    QComboBox* NumStrComboT_ = nullptr;
    QCheckBox* InputCheckT_ = nullptr;
    QPushButton* eliminaTRinf_ = nullptr;
    CasellaNumerica* LText_ = nullptr;
    CasellaNumerica* SpText_ = nullptr;
    CasellaNumerica* paText_ = nullptr;
    CasellaNumerica* BText_ = nullptr;
    QLabel* larghezzaT_ = nullptr;        // caption of the width box
    QLabel* unitaLarghezzaT_ = nullptr;   // "cm" of the width
    QLabel* unitaPassoT_ = nullptr;       // "cm" of the spacing
    std::array<QLabel*, 8> didascalieGeometria_{};  // captions and units of Frame4
    CasellaNumerica* rcText_ = nullptr;
    QCheckBox* SolCheck_ = nullptr;
    CasellaNumerica* SolText_ = nullptr;
    QLabel* hwView_ = nullptr;
    std::array<QLabel*, 3> didascalieSolaio_{};
    CasellaNumerica* PassoBR_ = nullptr;
    std::array<QLabel*, 2> didascaliePasso_{};  // "passo delle barre" and its unit
    PictureBox* SezGraph_ = nullptr;

    QPushButton* Ok_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* Command4_ = nullptr;
};

}  // namespace miradux
