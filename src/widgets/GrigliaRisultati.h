#pragma once
// A results grid: every cell a plain item, the headings in row 0 and the labels in
// column 0 (no Qt header bars), row heights and column widths kept as fractions of the room
// inside the grid's frame and re-applied when it is resized. A row or column is never
// smaller than its texts need, so no value is cut short: the others give way to it, and the
// grid scrolls only when the texts alone do not fit. Colours are basic palette indexes.

#include <QTableWidget>
#include <QVector>

namespace miradux {

class GrigliaRisultati : public QTableWidget {
    Q_OBJECT
public:
    GrigliaRisultati(const QString& nome, int righe, int colonne, QWidget* parent = nullptr);

    // Text of a cell; a "\r" in it breaks the line.
    void setTesto(int r, int c, const QString& testo);
    void setTesto(int r, int c, const std::string& testo) { setTesto(r, c, QString::fromStdString(testo)); }
    void setTesto(int r, int c, const char* testo) { setTesto(r, c, QString::fromUtf8(testo)); }
    QString testo(int r, int c) const;

    void setColore(int r, int c, int basico);  // text colour
    void setSfondo(int r, int c, int basico);  // background
    void setGrassetto(int r, int c, bool on);
    void centra(int r, int c);
    // Black and normal weight first; red and bold when the value fails its check.
    void marca(int r, int c, bool fallisce);

    // Changes the row count; new rows get empty cells and no height of their own.
    void setRighe(int righe);
    void setAltezzaRiga(int r, double frazione);
    void setLarghezzaColonna(int c, double frazione);

    // Empties the texts of rows r0..r1 and columns c0..c1; colours and weights stay.
    void svuota(int r0, int r1, int c0, int c1);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QTableWidgetItem* cella(int r, int c);
    // The column widths (Qt::Horizontal) or the row heights from their fractions.
    void applica(Qt::Orientation verso);
    void applicaMisure();
    // Widens the cell's column and heightens its row when its text needs more room.
    void adattaCella(int r, int c);
    int larghezzaTesto(int r, int c) const;
    int altezzaTesto(int r, int c) const;
    // What the text of a cell needs, measured through the delegate once per text and font.
    QSize misura(int r, int c) const;
    void dimenticaMisura(int r, int c);

    QVector<double> altezze_;
    QVector<double> larghezze_;
    // The measures of the cells row by row; an invalid size is still to be measured.
    mutable QVector<QSize> misure_;
};

}  // namespace miradux
