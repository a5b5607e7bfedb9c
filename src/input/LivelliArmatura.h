#pragma once
// The tab of the ordinary bar levels: three fields edit the current level (number of bars,
// diameter, height above the bottom edge), a list shows every level, a button deletes the
// current one and the section picture follows each edit.

#include <QWidget>

class QLabel;
class QListWidget;

namespace miradux {

struct Progetto;
class CasellaNumerica;
class PictureBox;

class LivelliArmatura : public QWidget {
    Q_OBJECT
public:
    explicit LivelliArmatura(Progetto& P, QWidget* parent = nullptr);

    // Opening: level 1 current, the list, the fields showing level 1, the picture and the
    // section height.
    void apri();
    // Activation: the current level's number and its line highlighted.
    void attiva();
    // The tab shown again: level 1 current and the focus in the number of bars.
    void mostra();
    void ListaLivelli();

    int livello() const { return cur_; }
    CasellaNumerica* numeroBarre() const { return Livello_[0]; }

private:
    void entrata();
    QString testo(int k, double v) const;
    void lasciata(int k);
    void Command2_Click();
    void disegna();

    Progetto& P_;
    int cur_ = 1;    // current level, 1 to 20
    int passo_ = 0;  // level step that the arrow keys left pending
    QLabel* LivCor_ = nullptr;
    CasellaNumerica* Livello_[4] = {};  // 0 bars, 1 diameter, 3 height
    QListWidget* ListLiv_ = nullptr;
    PictureBox* SezGraph_ = nullptr;
    QLabel* HView_ = nullptr;
};

}  // namespace miradux
