#pragma once
// The failure diagrams of one bending result: the section with its neutral axis at
// failure, the strain diagram and the stress diagram, for the positive moment when the
// project's DiagMpos is set, else for the negative one. DeformFrm shows the strengthened
// section (results column 2), DeformNRFrm the unstrengthened one (column 1).

#include <QDialog>

class QPushButton;

namespace miradux {

struct Progetto;
class PictureBox;

class DiagrammiRottura : public QDialog {
    Q_OBJECT
public:
    PictureBox* SezPict() const { return SezPict_; }
    PictureBox* DefPict() const { return DefPict_; }
    PictureBox* TensPict() const { return TensPict_; }
    // The diagrams were drawn (not only the section).
    bool diagrammiDisegnati() const { return disegnati_; }

protected:
    // c: results column; conRisultati false when the bending row has no result to draw.
    DiagrammiRottura(Progetto& P, int c, bool conRisultati, const QString& titolo, QWidget* parent);
    QPushButton* pulsante(const QString& nome, const QString& testo, int left, int top);

private:
    PictureBox* SezPict_ = nullptr;
    PictureBox* DefPict_ = nullptr;
    PictureBox* TensPict_ = nullptr;
    bool disegnati_ = false;
    int dx_ = 0;  // the contents' shift to the right in a window widened for its title, px
};

class DeformFrm : public DiagrammiRottura {
    Q_OBJECT
public:
    DeformFrm(Progetto& P, bool conRisultati, QWidget* parent = nullptr);
};

class DeformNRFrm : public DiagrammiRottura {
    Q_OBJECT
public:
    DeformNRFrm(Progetto& P, bool conRisultati, QWidget* parent = nullptr);
};

// Puts a diagram window centred across the screen with its top at `top` (screen pixels),
// as far as the screen allows.
void PosizionaDiagramma(QWidget* finestra, int top);

}  // namespace miradux
