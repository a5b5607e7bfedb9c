#pragma once
// The results window: runs every check of the project once, when it is first shown, and
// shows bending, shear, service-stress and interface-stress results in grids; a click on
// a diagram cell opens the diagram window of that row. Leaving it enables printing.

#include <QDialog>
#include <functional>

#include "project/Calcolo.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace miradux {

struct Progetto;
class CasellaNumerica;
class GrigliaRisultati;

class Verifiche : public QDialog {
    Q_OBJECT
public:
    explicit Verifiche(Progetto& P, QWidget* parent = nullptr);

    // Runs every check and fills the grids, with the hourglass; the run's messages show
    // once the window is painted whole.
    void eseguiVerifiche();
    // Number of runs since the window was created.
    int esecuzioni() const { return esecuzioni_; }

    // The strengthening dialog of "Rinforzo"; the button stays disabled while unset.
    void setApriRinforzo(std::function<void()> f);

    // "&Esci", Esc and the close box alike enable printing and close the window.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void costruisci();
    QWidget* paginaSLU();
    QWidget* paginaSLE();
    // The run and the grids of eseguiVerifiche.
    void riempi();

    // Empties the result cells of grid k: 0 bending, 1 service stresses, 2 shear,
    // 3 interface stresses.
    void AzzeraTab(int k);
    void PrepTabSluF();
    void FillTabSluF(const EsitoCalcolo& e, bool positivo);
    void PrepTabSle();
    void FillTabSle();
    void PrepTabSle_T();
    void FillTabSle_T(int k, const RigaTau& riga);
    void PrepTabSLUT();
    void FillTabSLUT();
    void mostraTeta();
    // The angle was changed here: the shear grid is emptied and its chapter withdrawn.
    void AngoloCambiato();
    void avvisa(const std::string& testo);

    void GridSluF_Click(int r, int c);
    void TensGrid_Click(int r, int c);
    void Command2_Click();
    void TetaCheck_Click();
    void mostraCotTeta();

    Progetto& P_;
    EsitoCalcolo esito_;  // of the last run
    int esecuzioni_ = 0;
    bool mostrata_ = false;
    bool daEseguire_ = false;  // shown, the first run waits for the first paint
    std::function<void()> apriRinforzo_;

    QTabWidget* SSTab1_ = nullptr;
    GrigliaRisultati* GridSluF_ = nullptr;
    GrigliaRisultati* TGrid_ = nullptr;
    GrigliaRisultati* TensGrid_ = nullptr;
    GrigliaRisultati* TauGrid_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QLabel* Label2_ = nullptr;
    CasellaNumerica* TetaText_ = nullptr;
    QLabel* cotTetaView_ = nullptr;
    QCheckBox* TetaCheck_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QLabel* SigView_[3] = {};
    QLabel* NPview_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Ok_ = nullptr;
};

}  // namespace miradux
