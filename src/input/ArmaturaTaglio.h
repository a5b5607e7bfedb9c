#pragma once
// The tab of the shear reinforcement: up to four stirrup sets and one set of bent bars
// edited in three fields, with a list of each kind, the bent bars' inclination and the
// check box that declares the shear steel absent or ineffective. Values go straight into
// the project's shear object.

#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace miradux {

struct Progetto;
class CasellaNumerica;

class ArmaturaTaglio : public QWidget {
    Q_OBJECT
public:
    explicit ArmaturaTaglio(Progetto& P, QWidget* parent = nullptr);

    // Opening: set 1 current, no pending step.
    void apri();
    // Activation: the angle, the set number, the check box, the lists and the kind of set
    // that the stored areas show.
    void attiva();
    // The tab shown again: the check box and the kind of set as the stored areas show them.
    void mostra();
    // Rebuilds the list of stirrup sets (staffe) or of bent-bar sets.
    void ListaStaffe(bool staffe);
    // Sets of the kind being edited: 4 stirrup sets, 1 bent-bar set.
    int NArmTaglio() const;

    int set() const { return cur_; }
    bool modoStaffe() const { return ModoStaffe_; }

private:
    void Option1_Click(int k);
    void NoStaffeCheck_Click(bool spuntata);
    void mostraCampi();
    void scegli(int k);
    void riempi();
    void entrata();
    void lasciata(int k);
    void Command1_Click();
    void sceltaRiga(const std::vector<int>& sets, int riga);
    double valore(int c) const;
    QString testo(int c) const;  // what field c shows of its value
    void imposta(int c, double v);

    Progetto& P_;
    int cur_ = 1;             // current set
    int salto_ = 0;           // set step that the arrow keys left pending
    bool ModoStaffe_ = false;  // the fields edit stirrups (true) or bent bars
    bool sposta_ = true;      // the handlers move the focus (not while the dialog opens)
    std::vector<int> righeStaffe_, righeFerri_;  // the set each list line shows

    QRadioButton* Option1_[2] = {};
    QListWidget* StaffList_ = nullptr;
    QListWidget* List1_ = nullptr;
    CasellaNumerica* Staffa_[4] = {};  // 1 diameter, 2 spacing, 3 legs or bars
    QLabel* titoli_[4] = {};           // their headings
    QLabel* Label2_ = nullptr;
    QCheckBox* NoStaffeCheck_ = nullptr;
    CasellaNumerica* alfapText_ = nullptr;
    QLabel* Label10_[2] = {};
};

}  // namespace miradux
