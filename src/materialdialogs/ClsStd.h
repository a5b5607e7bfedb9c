#pragma once
// "Caratteristiche del cemento armato": concrete class, ordinary steel type and law,
// prestressing steel, value sources and knowledge levels. The dialog shows what the
// materials hold; every choice of the user and every accepted entry goes straight into
// them; OK rebuilds the law tables and the service limits and discards the results, after a
// change only. "Rinforzo" confirms and asks for the fibre dialog.

#include <vector>

#include "materialdialogs/CasellaMateriale.h"
#include "materialdialogs/DialogoMateriali.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace miradux {

class CasellaNumerica;
class Diagramma;

class ClsStd : public DialogoMateriali {
    Q_OBJECT
public:
    explicit ClsStd(Progetto& P, QWidget* parent = nullptr);

private:
    // The controls of one material's value source (characteristic or mean values).
    struct Fonte {
        struct Etichetta {
            QLabel* etichetta;
            const char* caratteristico;
            const char* medio;
        };
        std::vector<Etichetta> etichette;
        QButtonGroup* opzioni;  // characteristic or mean values
        QComboBox* lista;  // class or type list, whose last entry is "altro"
        int altro;
        int MATERIALI::*riga;  // the row the materials name
        CasellaNumerica* casella;  // the strength typed with "altro" or mean values
        bool MATERIALI::*medi;
        QComboBox* livelli;
        double MATERIALI::*livello;
        QLabel* fattore;                 // the confidence factor of the level
        double (*confidenza)(double LC);
    };
    Fonte fonteCalcestruzzo() const;
    Fonte fonteAcciaio() const;

    void costruisci();
    QWidget* paginaCalcestruzzo();
    QWidget* paginaAcciaio();
    QWidget* paginaPrecompressione();
    CasellaNumerica* casella(const DefCasella& d, void (ClsStd::*dopo)(), QWidget* parent);
    void concatena();

    void Form_Load();
    void Form_Activate() override;
    void SSTab1_Click(int tab);
    void Combo_classe_Click(int i);
    void Combo_Acciaio_Click(int i);
    void Check1_Click(bool spuntato);
    void Option1_Click(int i);
    void Option2_Click(int i);
    void Option3_Click(int i);
    void option4_Click(int i);
    void fonteValori(const Fonte& f, int i, void (ClsStd::*altro)(int));
    void LCCombo_Click(int i);
    void LsCombo_Click(int i);
    void Ok_Click();
    void Command1_Click();
    void Command2_Click();
    void Opzi_Click();
    void passiOk() override;

    // Steps of the boxes after an entry.
    void dopoRck();
    void dopoGamcp();
    void dopoEs();
    void dopofyk();
    void dopok();
    void dopoesu();
    void dopoEp();
    void dopofpk();
    void dopofp1k();
    void dopoGamp();

    // What the materials hold, shown without writing: rows, options, enabled states, texts.
    void mostraFonte(const Fonte& f, int riga);
    void mostraCalcestruzzo();
    void mostraAcciaio(const char* formatoEsd);
    void mostraLegge();
    void mostraLeggeP();
    void mostraValoriDiProgetto(const char* formatoEsd);
    void mostraDeformazioneSnervamento(const char* formato);
    void abilitaOpzioni();
    void valoriNorma();
    void disegnaCalcestruzzo();
    void disegnaAcciaio();
    void disegnaPrecompressione();

    // The option of g clicked by the user runs `scelta` with its index.
    void sceltaOpzione(QButtonGroup* g, void (ClsStd::*scelta)(int));
    // Shows row i (none when the list has no such row) or option i, running no handler.
    static void mostraRiga(QComboBox* c, int i);
    static void mostraOpzione(QButtonGroup* g, int i);

    QTabWidget* SSTab1_ = nullptr;
    QComboBox* Combo_classe_ = nullptr;
    QComboBox* Combo_Acciaio_ = nullptr;
    QComboBox* LCCombo_ = nullptr;
    QComboBox* LsCombo_ = nullptr;
    QButtonGroup* Option1_ = nullptr;
    QButtonGroup* Option2_ = nullptr;
    QButtonGroup* Option3_ = nullptr;
    QButtonGroup* option4_ = nullptr;
    QCheckBox* Check1_ = nullptr;

    CasellaNumerica* RckText_ = nullptr;
    CasellaNumerica* GamcpText_ = nullptr;
    CasellaNumerica* epckText_ = nullptr;
    CasellaNumerica* epcuText_ = nullptr;
    CasellaNumerica* EsText_ = nullptr;
    CasellaNumerica* fykText_ = nullptr;
    CasellaNumerica* GamsText_ = nullptr;
    CasellaNumerica* ktext_ = nullptr;
    CasellaNumerica* esuText_ = nullptr;
    CasellaNumerica* EpText_ = nullptr;
    CasellaNumerica* fpkText_ = nullptr;
    CasellaNumerica* fp1kText_ = nullptr;
    CasellaNumerica* esuPText_ = nullptr;
    CasellaNumerica* GampText_ = nullptr;

    QLabel* fckView_ = nullptr;
    QLabel* fcdView_ = nullptr;
    QLabel* FCView_ = nullptr;
    QLabel* fydView_ = nullptr;
    QLabel* fudView_ = nullptr;
    QLabel* esdView_ = nullptr;
    QLabel* FcsView_ = nullptr;
    QLabel* fpdView_ = nullptr;
    QLabel* fpd1View_ = nullptr;

    QLabel* RckLabel_ = nullptr;
    QLabel* fckLabel_ = nullptr;
    QLabel* fykLabel_ = nullptr;
    QLabel* epckUnita_ = nullptr;
    QLabel* epcuUnita_ = nullptr;
    std::vector<QLabel*> esuEtichette_;   // caption and unit of the εud box
    std::vector<QLabel*> fpkEtichette_;   // the fptk row
    std::vector<QLabel*> esuPEtichette_;  // the strand εud row

    Diagramma* PictClsSez_ = nullptr;
    Diagramma* PictLento_ = nullptr;
    Diagramma* PictPrec_ = nullptr;

    QPushButton* Opzi_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Ok_ = nullptr;
};

}  // namespace miradux
