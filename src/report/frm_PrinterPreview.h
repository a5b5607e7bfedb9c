#pragma once
// The preview of the report: one page at a time at a chosen zoom, with scroll bars when
// it does not fit, page navigation, go-to, printing of every page or of the page shown,
// and a copy of the page to the clipboard. Modeless; it owns the page engine, which goes
// with the window when it closes.

#include <QImage>
#include <QWidget>
#include <memory>

#include "report/cPrinterPreview.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace miradux {

class MessageSink;
class Stampante;

// The page picture PCT: the sheet of paper in white with the page drawn over its
// printable area.
class PaginaAnteprima : public QWidget {
    Q_OBJECT
public:
    explicit PaginaAnteprima(QWidget* parent = nullptr);
    // Page `pagina` of the engine; null shows an empty sheet.
    void mostra(const cPrinterPreview* e, int pagina);
    int pagina() const { return pagina_; }
    // What the picture shows, at its size.
    QImage immagine();

protected:
    void paintEvent(QPaintEvent* ev) override;

private:
    const cPrinterPreview* engine_ = nullptr;
    int pagina_ = 0;
};

class frm_PrinterPreview : public QWidget {
    Q_OBJECT
public:
    // Space around the page and sizes of the bars, in screen pixels (100, 285 and 600 twips).
    static constexpr int Margine = 7;
    static constexpr int Barra = 19;
    static constexpr int AltezzaBottoni = 40;

    // separatore: the decimal separator of the page number typed in the go-to box.
    frm_PrinterPreview(std::unique_ptr<cPrinterPreview> engine, Stampante& stampante, MessageSink& sink,
                       char separatore, QWidget* parent = nullptr);
    ~frm_PrinterPreview() override;

    cPrinterPreview& Preview() { return *Preview_; }
    // Opens on page 1 at "100%".
    void ShowReport();
    // Places the button strip, the bars and their ranges for the window's size.
    void Layout();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void aggiornaIndicatore();
    void mostraPagina(int p);
    void cmb_Zoom_Click();
    void txt_VaiA_Invio();
    void copiaNegliAppunti();
    void stampa(bool tutto);

    std::unique_ptr<cPrinterPreview> Preview_;
    Stampante& stampante_;
    MessageSink& sink_;
    char separatore_;
    bool primoLayout_ = true;

    QFrame* frame_bottoni_;
    QLineEdit* txt_Pagina_;
    QComboBox* cmb_Zoom_;
    QLineEdit* txt_VaiA_;
    PaginaAnteprima* PCT_;
    QScrollBar* HS_;
    QScrollBar* VS_;
    QFrame* shape_Rettangolo_;
};

}  // namespace miradux
