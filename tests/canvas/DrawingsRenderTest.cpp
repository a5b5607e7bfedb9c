// Renders every drawing of a sample project to PNG files beside the test program
// (folder "disegni"), so that a person can look at them, and checks that each picture
// holds more than its background.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "canvas/PictureBox.h"
#include "checks/Delaminazione.h"
#include "checks/SLE.h"
#include "checks/SLEDraw.h"
#include "checks/SLUF.h"
#include "checks/SLUFDraw.h"
#include "materials/MATERIALI.h"
#include "materials/MaterialiDraw.h"
#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/SezCAPDraw.h"

using namespace miradux;

namespace {

// Background of every picture here; Disegnati counts the pixels that differ from this exact
// colour.
const QColor kGrigio(192, 192, 192);

// Beam 0.30 × 0.50: 3 Ø16 at 0.04, 2 Ø12 at 0.46, two strands of 12.5 mm at 0.08,
// two strips of product 1 at the bottom and one pair of side strips.
SezCAP SezioneCampione(const Archivio& arch) {
    SezCAP s;
    s.MatDim(50, 0, 20, 20);
    // One layer of the section: setTr gives its top width (1), bottom width (2) and height (3),
    // all in metres.
    s.Nt = 1;
    s.setTr(1, 1, 0.30);
    s.setTr(1, 2, 0.30);
    s.setTr(1, 3, 0.50);
    const struct {
        double n, d, y;
    } barre[] = {{3, 0.016, 0.04}, {2, 0.012, 0.46}};
    for (const auto& b : barre) {
        ++s.Nl;
        // Each bar row is written as count, diameter, area of one bar, depth, and total area;
        // column 5 reads column 3 back, so the single-bar area must be set first. For 3 Ø16:
        // 3.14159 · 0.016² / 4 = 2.011e-4 m², total 6.03e-4 m².
        s.setAf(s.Nl, 1, b.n);
        s.setAf(s.Nl, 2, b.d);
        s.setAf(s.Nl, 3, 3.14159265359 * b.d * b.d / 4);
        s.setAf(s.Nl, 4, b.y);
        s.setAf(s.Nl, 5, b.n * s.Af(s.Nl, 3));
    }
    s.Np = 1;
    // One strand row: 2 strands at depth 0.08, 12.5 mm across, 0.93e-4 m² each, 1.86e-4 m² in all.
    s.setAp(1, 1, 2);
    s.setAp(1, 2, 0.08);
    s.setAp(1, 3, 0.0125);
    s.setAp(1, 4, 0.93e-4);
    s.setAp(1, 5, 2 * 0.93e-4);
    s.setKRinf(0, 1);
    s.setNStrati(0, 1);
    s.setNstrisce(0, 2);
    // Bottom strips (index 0) take width and thickness from columns 3 and 4 of archive product 1,
    // and the area is column 2 doubled for the two strips.
    s.setBfRinf(0, arch.Numero(1, 3));
    s.setspRinf(0, arch.Numero(1, 4));
    s.setArinf(0, arch.Numero(1, 2) * 2);
    s.setNstrisce(2, 1);
    s.setPosStrati(1, 0.10);
    s.setBfRinf(2, 0.10);
    // The side strips are 0.10 wide and 0.165 mm thick, two of them: 2 · 0.10 · 0.000165 = 3.3e-5
    // m².
    s.setArinf(2, 2 * 0.10 * 0.000165);
    // Runs after every input is set; 15, 6 and 18 are the same figures that MaterialiCampione
    // passes to setMf, setmp and mr.
    s.Cageo(15, 6, 0.8, 18);
    return s;
}

MATERIALI MaterialiCampione() {
    MATERIALI m;
    m.Rck = 30000;
    // 0.83 · 30000 = 24900 kN/m².
    m.fck = 0.83 * m.Rck;
    m.alfa = 0.85;
    m.Gamcp = 1.5;
    m.epcy = 0.002;
    m.epcu = 0.0035;
    m.fyk = 450000;
    m.Es = 2.0e8;
    m.Gams = 1.15;
    m.k = 1.15;
    m.TipoLegAcciaio = 1;
    m.epsu = 0.0675;
    m.epsuR = 0.0675;
    m.fpk = 1860000;
    m.fp1k = 1670000;
    m.Ep = 1.95e8;
    m.GamP = 1.15;
    m.TipoLegAcciaioP = 1;
    m.epsuP = 0.0315;
    m.Err = 2.3e8;
    m.alfaFe = 1;
    m.Er = 2.3e8;
    m.eruL = 0.015;
    // 0.0095 · 0.95 / 1.1 = 0.0082045, and eruFl below is that divided by 1.5, 0.0054697.
    m.eruF = 0.0095 * 0.95 / 1.1;
    m.eruFl = m.eruF / 1.5;
    m.Kcr = 3.0;
    m.YrdA = 1.2;
    m.YrdF = 1.0;
    m.setMf(2, 15);
    m.setmp(2, 6);
    m.mr = 18;
    // These four calls come after every field is set, so whatever they work out sees the final
    // values.
    m.TensLimiti();
    m.FillMatCls();
    m.FillMatAor();
    m.FillMatApr();
    return m;
}

QString Cartella() {
    const QString dir = QCoreApplication::applicationDirPath() + "/disegni";
    // mkpath also makes missing parent folders and succeeds when the folder exists, so every save
    // can call Cartella.
    QDir().mkpath(dir);
    return dir;
}

struct Picture {
    PictureBox box;
    Picture(int w, int h) {
        box.resize(w, h);
        box.setBackColor(kGrigio);
    }
    Canvas& c() { return box.canvas(); }
};

// Pixels that differ from the background.
int Disegnati(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) != kGrigio;
    return n;
}

void Salva(PictureBox& box, const QString& nome) {
    const QImage img = box.image();
    // A picture needs more than 100 drawn pixels to count as more than its background.
    EXPECT_GT(Disegnati(img), 100) << nome.toStdString();
    EXPECT_TRUE(img.save(Cartella() + "/" + nome + ".png")) << nome.toStdString();
}

// Pictures side by side in one file.
void SalvaAccanto(std::initializer_list<PictureBox*> boxes, const QString& nome) {
    int w = 0, h = 0;
    for (auto* b : boxes) {
        EXPECT_GT(Disegnati(b->image()), 100) << nome.toStdString();
        // Pictures sit 4 px apart: three 200 × 300 pictures give a 612 × 300 image.
        w += b->width() + 4;
        h = std::max(h, b->height());
    }
    QImage img(w, h, QImage::Format_ARGB32);
    // White shows through the gaps and below any shorter picture.
    img.fill(Qt::white);
    QPainter p(&img);
    int x = 0;
    for (auto* b : boxes) {
        p.drawImage(x, 0, b->image());
        x += b->width() + 4;
    }
    p.end();
    EXPECT_TRUE(img.save(Cartella() + "/" + nome + ".png"));
}

}  // namespace

class DrawingsRender : public ::testing::Test {
protected:
    void SetUp() override {
        // The archive is filled before the section is built, because SezioneCampione reads product
        // 1 from it.
        InizArchivio(arch);
        S = SezioneCampione(arch);
        Mat = MaterialiCampione();
    }
    Archivio arch;
    SezCAP S;
    RecordingSink sink;
    Avvisi avvisi{&sink, '.'};
    MATERIALI Mat;
};

TEST_F(DrawingsRender, SectionAndMaterialLaws) {
    Picture sez(300, 400);
    Draw(S, sez.c(), true, arch, true, 0.12);
    Salva(sez.box, "sezione");

    const struct {
        const char* nome;
        void (*disegna)(const MATERIALI&, Canvas&);
    } leggi[] = {
        {"legge_calcestruzzo", DrawCls},
        {"legge_acciaio", DrawAor},
        {"legge_precompressione", [](const MATERIALI& m, Canvas& c) { DrawApr(m, c, QBColor(4), QBColor(7), '.'); }},
        {"legge_fibra", DrawCarb},
    };
    for (const auto& l : leggi) {
        Picture p(360, 260);
        l.disegna(Mat, p.c());
        Salva(p.box, l.nome);
    }
}

TEST_F(DrawingsRender, ServiceStateAndFailureDiagrams) {
    const double Mi = 40, Mqp = 90;  // kNm
    SLE Sl;
    Sl.okMi = Sl.okMqp = Sl.okMfre = Sl.okMra = true;
    // Only the first two service calculations must succeed; the results of the two after them go
    // unchecked.
    ASSERT_TRUE(Sl.CalcoloNL(S, Mat, Mi, 0, avvisi));
    ASSERT_TRUE(Sl.CalcoloNLfin(S, Mat, Mqp, 0, avvisi));
    Sl.CalcoloNLFre(S, Mat, 100, 0, avvisi);
    Sl.CalcoloNLRa(S, Mat, 110, 0, avvisi);

    Picture sez(200, 300), def(200, 300), tens(200, 300);
    Draw(S, sez.c(), true, arch);
    DrawXn(Sl, sez.c(), Sl.Xnf, S, 2);
    DrawTensNL(Sl, tens.c(), def.c(), S, Mat, 0, Sl.esup12, Sl.einf12, Sl.Xnf, 2, &sink);
    SalvaAccanto({&sez.box, &def.box, &tens.box}, "stato_quasi_permanente");

    SLUF V;
    const ValoriDelaminazione D = CalcDelam(S, Mat, true);
    V.okRinforzo = false;
    // The checks run first without strips and then with them, and only the second outcome is
    // tested.
    V.EseguiVerifiche(Mat, S, Sl, D, Mi, 0, avvisi);
    V.okRinforzo = true;
    const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, D, Mi, 0, avvisi);
    ASSERT_EQ(e.positivo, EsitoRicerca::Convergente);
    Picture sezR(200, 300), defR(200, 300), tensR(200, 300);
    Draw(S, sezR.c(), true, arch);
    DrawStrainP(V, defR.c(), tensR.c(), S, Mat, 2, 1, &sink);
    DrawXn(V, sezR.c(), V.Xs(2), 0, S, 2);
    SalvaAccanto({&sezR.box, &defR.box, &tensR.box}, "rottura_momento_positivo");
    // The message is streamed only when the expectation fails, so front() is never read from an
    // empty sink.
    EXPECT_TRUE(sink.messaggi.empty()) << sink.messaggi.front().testo;
}
