#pragma once
// The concrete outline of the section: a rectangle, a T or inverted T, or a generic
// outline of up to 50 trapezoidal layers symmetric about the vertical axis, and whether
// the beam lies within the slab thickness. Each box writes its layer when it is left; the
// picture, the total height and the geometric properties follow. OK, "Rinforzo" and
// "Armatura " confirm the outline after a change (the close box and Esc too); the last two
// then ask the main window for the strengthening or the reinforcement dialog.

#include <QDialog>

#include "widgets/DatiAperti.h"
#include "widgets/Dialoghi.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace miradux {

// Asked (title "Attenzione!") before another kind of section empties an outline that holds
// any layer.
inline constexpr const char* DomandaForma =
    "Cambiando il tipo di sezione la geometria inserita sarà cancellata.\r\nVuoi continuare ?";

struct Progetto;
class CasellaNumerica;
class PictureBox;

class InpGeom : public QDialog {
    Q_OBJECT
public:
    // rinforzo: the strengthening dialog exists, so "Rinforzo" may ask for it.
    explicit InpGeom(Progetto& P, QWidget* parent = nullptr, bool rinforzo = false);

    // The dialog that "Rinforzo" or "Armatura " asked for; Nessuno after OK.
    Dialogo successivo() const { return successivo_; }
    // The current layer of the generic outline, 1 to 50.
    int strato() const { return cur_; }

public slots:
    // The close box and Esc confirm as OK does when the user changed the outline; without a
    // change they close and leave the project, its results and its saved state as they were.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void costruisci(bool rinforzo);
    void collegaRettangoloT();
    void collegaGenerica();
    void FormaOpt_Click(int k);
    void lasciataRettangoloT(bool altezza);
    void entrataGenerica();
    void lasciataGenerica(int k);
    void ListaStrati();
    void disegna();
    void mostraAltezza();
    // Recomputes and shows the properties while the top layer has a width and a height.
    void proprieta();
    void MostraCaratt();
    // The outline and the flat-beam box are as the dialog found them.
    bool invariato() const;
    void conferma(Dialogo poi);

    Progetto& P_;
    DatiAperti aperti_;
    int cur_ = 1;    // current layer of the generic outline
    int passo_ = 0;  // layer step that the arrow keys left pending: -1, 0, +1
    Dialogo successivo_ = Dialogo::Nessuno;
    bool attivato_ = false;

    QRadioButton* FormaOpt_[3] = {};
    CasellaNumerica* BText_[3] = {};
    CasellaNumerica* hText_[3] = {};
    CasellaNumerica* Geo_[4] = {};  // 1 top width, 2 bottom width, 3 height
    QLabel* Label2_[3] = {};
    QLabel* hLbl_[3] = {};
    QLabel* Label3_[4] = {};
    QLabel* LivCor_ = nullptr;
    QLabel* HView_ = nullptr;
    QLabel* geoView_[5] = {};  // 1 A, 2 Ygs, 3 Ygi, 4 J
    QListWidget* List1_ = nullptr;
    QCheckBox* TravSpessore_ = nullptr;
    PictureBox* SezGraph_ = nullptr;
};

}  // namespace miradux
