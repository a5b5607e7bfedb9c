#pragma once
// "Caratteristiche del rinforzo": fibre kind, system type, reduction and conversion
// factors, homogenisation coefficient and adhesive modulus of the fibre system. The dialog
// shows what the materials hold; the user's choices and accepted entries go straight into
// them; OK derives the fibre design values, clears the bottom, top and side strips when the
// fibre kind changed under them, and discards the results, after a change only. "Cemento
// armato" confirms and asks for the concrete dialog.

#include "materialdialogs/DialogoMateriali.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace miradux {

class CasellaNumerica;
class Diagramma;

class Carbonio1 : public DialogoMateriali {
    Q_OBJECT
public:
    explicit Carbonio1(Progetto& P, QWidget* parent = nullptr);

private:
    void costruisci();
    void Form_Load();
    void Form_Activate() override;
    void Option1_Click(int i);
    void HROpt_Click(int i);
    void mostraFattori();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Ok_Click();
    void passiOk() override;
    void dopoalfa();
    void dopona();

    bool HresCaricato_ = false;  // the fibre kind when the dialog was loaded

    QButtonGroup* Option1_ = nullptr;
    QButtonGroup* HROpt_ = nullptr;
    CasellaNumerica* ErText_ = nullptr;
    CasellaNumerica* eruText_ = nullptr;
    CasellaNumerica* alfaText_ = nullptr;
    CasellaNumerica* GaText_ = nullptr;
    CasellaNumerica* naText_ = nullptr;
    CasellaNumerica* nlText_ = nullptr;
    CasellaNumerica* mrText_ = nullptr;
    QLabel* eruUnita_ = nullptr;
    QLabel* alfaEView_ = nullptr;
    QLabel* GamRView_[5] = {};
    Diagramma* CarbGraph_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* Ok_ = nullptr;
};

}  // namespace miradux
