#pragma once
// The debonding data of the bottom and top strips: intermediate or end section, the kcr
// factor, the cover concrete's cube strength and the available anchorage lengths, with the
// optimal anchorage length, design debonding stress and strain of each side shown at once.

#include <QDialog>
#include <array>

class QLabel;
class QRadioButton;

namespace miradux {

struct Progetto;
class CasellaNumerica;

class DelFrm : public QDialog {
    Q_OBJECT
public:
    explicit DelFrm(Progetto& P, QWidget* parent = nullptr);

    // Shows the design values as the debonding procedure last left them.
    void MostraDel();

protected:
    void showEvent(QShowEvent* e) override;
    // Closing by the window's frame leaves as "Esci" does.
    void reject() override;

private:
    void mostraSezione();
    // The user's choice of the kind of section; an end section's lengths not yet given
    // start at the optimal ones.
    void sezioneIntermedia();
    void sezioneEstremita();
    void ricalcola();
    void Esci_Click();

    Progetto& P_;
    bool mostrato_ = false;
    std::array<QRadioButton*, 2> Option1_{};
    CasellaNumerica* Kcr_ = nullptr;
    QLabel* KcrLbl_ = nullptr;
    CasellaNumerica* RckText_ = nullptr;
    std::array<CasellaNumerica*, 2> La_{};
    QLabel* LaLbl_ = nullptr;
    std::array<QLabel*, 2> LeView_{};
    std::array<QLabel*, 2> FdView_{};
    std::array<QLabel*, 2> EdView_{};
    QLabel* PerM_ = nullptr;
};

}  // namespace miradux
