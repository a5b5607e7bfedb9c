#pragma once
// The tab of the prestressing: either the final force and the height of its resultant, or
// up to 20 strand levels (strands, height, strand type) with the final strand stress, the
// force then following as stress × strand area. The section picture follows the levels.

#include <QWidget>

#include "model/Regole.h"

class QLabel;
class QListWidget;
class QRadioButton;

namespace miradux {

struct Progetto;
class CasellaNumerica;
class PictureBox;

class Precompressione : public QWidget {
    Q_OBJECT
public:
    explicit Precompressione(Progetto& P, QWidget* parent = nullptr);

    // Opening: level 1 current, the list, the fields showing level 1 and its strand type,
    // the picture, the resultant height, the force and the stress.
    void apri();
    // Activation: the option and the fields of the stored mode, shown without its handling.
    void attiva();
    // The tab shown again: level 1 current and the strand type of level 1 as the current
    // type; no strand level is written.
    void mostra();
    void ListaLivelli();

    // Strand types 1 to 6 (6: the user's own): diameter (m) and area (m²) of one strand;
    // type 6 has none of its own; the last entry of the type list.
    static constexpr int Altro = NumTipiTrefolo;
    static double DiametroTipo(int tipo);
    static double AreaTipo(int tipo);

    int livello() const { return cur_; }
    int TipoTrf() const { return TipoTrf_; }
    double DiamTrf() const { return DiamTrf_; }
    double AreaTrf() const { return AreaTrf_; }

private:
    void PrecOption_Click(int k);
    void mostraModo();
    void ListTrf_Click(int riga);
    void mostraTipo(double diametro, double area, int tipo);
    void mostraTipoLivello();
    void entrata();
    void lasciata(int k);
    void Command3_Click();
    void disegna();
    void mostraForza();
    void mostraQuota();

    Progetto& P_;
    int cur_ = 1;        // current strand level
    int passo_ = 0;      // level step that the arrow keys left pending
    int TipoTrf_ = 1;    // current strand type
    double DiamTrf_ = 0;  // m, of one strand of the current type
    double AreaTrf_ = 0;  // m²

    QRadioButton* PrecOption_[2] = {};
    CasellaNumerica* PText_ = nullptr;
    CasellaNumerica* YiText_ = nullptr;
    CasellaNumerica* SigText_ = nullptr;
    CasellaNumerica* DTrfText_ = nullptr;
    CasellaNumerica* TAtrfText_ = nullptr;
    CasellaNumerica* Trefolo_[3] = {};  // 1 strands, 2 height
    QLabel* Label3_[13] = {};
    QLabel* LivCor1_ = nullptr;
    QListWidget* ListTrf_ = nullptr;
    QListWidget* LisLivTrf_ = nullptr;
    PictureBox* Picture1_ = nullptr;
};

}  // namespace miradux
