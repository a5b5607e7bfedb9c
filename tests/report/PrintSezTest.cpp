#include "report/PrintSez.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

#include "RelazioneDiProva.h"
#include "canvas/QtCanvas.h"
#include "model/Archivio.h"
#include "model/CanvasRecorder.h"
#include "model/SezCAP.h"
#include "model/SezioneDiProva.h"

using namespace miradux;

namespace {

// A rectangle 0.30 × 0.50 with 3 bars of 16 mm at 0.04 and two strips of product 1 at
// the bottom; or, `largo`, a flange 0.80 × 0.12 on a web 0.30 × 0.48.
SezCAP Sezione(const Archivio& arch, bool largo) {
    SezCAP s = largo ? prova::sezione({{0.80, 0.80, 0.12}, {0.30, 0.30, 0.48}}) : prova::rettangolo();
    s.Nl = 1;
    s.setAf(1, 1, 3);
    s.setAf(1, 2, 0.016);
    s.setAf(1, 4, 0.04);
    s.setKRinf(0, 1);
    s.setNStrati(0, 1);
    s.setNstrisce(0, 2);
    s.setBfRinf(0, arch.Numero(1, 3));
    s.setArinf(0, 2 * arch.Numero(1, 2));
    return s;
}

// A point of the section in cm of the page drawn by the recorder (21 × 29.7 cm).
struct Pagina {
    const CanvasRecorder& c;
    double x(double u) const { return (u - c.scaleLeft()) / (c.scaleRight() - c.scaleLeft()) * 21.0; }
    double y(double v) const { return (v - c.scaleTop()) / (c.scaleBottom() - c.scaleTop()) * 29.7; }
};

}  // namespace

TEST(PrintSez, LargerDimensionFillsFiveCentimetresAtTheOffset) {
    Archivio arch;
    InizArchivio(arch);
    const struct {
        bool largo;
        double x1, x2, y1, y2;  // bounding box on the page, cm
    } casi[] = {
        // 0.30 × 0.50: the height fills 5 cm (10 cm a metre): 2 to 5 across, 3 to 8 down.
        {false, 2, 5, 3, 8},
        // 0.80 × 0.60: the width fills 5 cm (6.25 cm a metre): 2 to 7 across, 3 to 6.75 down.
        {true, 2, 7, 3, 6.75},
    };
    for (const auto& c : casi) {
        const SezCAP S = Sezione(arch, c.largo);
        CanvasRecorder rec;
        PrintSez(S, arch, rec, 2, 3, 21, 29.7);
        const Pagina p{rec};
        const auto nero = rec.lines(QBColor(0));
        ASSERT_FALSE(nero.empty());
        double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
        for (const CanvasOp& l : nero)
            for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
                x1 = std::min(x1, p.x(x));
                x2 = std::max(x2, p.x(x));
                y1 = std::min(y1, p.y(y));
                y2 = std::max(y2, p.y(y));
            }
        EXPECT_NEAR(x1, c.x1, 1e-9) << c.largo;
        EXPECT_NEAR(x2, c.x2, 1e-9) << c.largo;
        EXPECT_NEAR(y1, c.y1, 1e-9) << c.largo;
        EXPECT_NEAR(y2, c.y2, 1e-9) << c.largo;
        // Three bars as filled circles; the two bottom strips on the bottom edge.
        EXPECT_EQ(rec.circles().size(), 3u);
        for (const CanvasOp& b : rec.circles()) EXPECT_TRUE(b.pieno);
        const auto strisce = rec.lines(QBColor(1));
        ASSERT_EQ(strisce.size(), 2u);
        for (const CanvasOp& l : strisce) EXPECT_NEAR(p.y(l.y1), c.y2, 1e-9);
    }

    // Nothing to draw without a height.
    SezCAP vuota;
    CanvasRecorder rec;
    PrintSez(vuota, arch, rec, 2, 3, 21, 29.7);
    EXPECT_TRUE(rec.ops.empty());
}

TEST(PrintSez, OnAPageImage) {
    Archivio arch;
    InizArchivio(arch);
    const SezCAP S = Sezione(arch, true);
    // An A4 page at 40 pixels a centimetre.
    QImage img(840, 1188, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QtCanvas c(&p, QRectF(0, 0, 840, 1188));
    PrintSez(S, arch, c, 2, 3, 21, 29.7);
    p.end();
    EXPECT_TRUE(img.save(prova::Cartella("stampe") + "/PrintSez.png"));
    // Ink inside the section's box (80 to 280 across, 120 to 270 down), none outside it.
    int dentro = 0, fuori = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                (x >= 75 && x <= 285 && y >= 115 && y <= 275 ? dentro : fuori)++;
    EXPECT_GT(dentro, 500);
    EXPECT_EQ(fuori, 0);
}
