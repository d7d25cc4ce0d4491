/*
 * Moves settings, table points and samples between graphs. Init and Equal fill a graph from dialog
 * values, and EqualTo and TabEqualTo copy an expression graph's or a table graph's settings onto
 * another graph while keeping its ID and arrays. For an edit, SettingsCopy makes a sample-free
 * copy holding every settings group. TakeSamples then hands over arrays sampled on a copy, and
 * SwapSettings exchanges settings, table points and box fields without allocating. SettingsCopy
 * and SwapSettings walk the same list of groups.
 */
#include "graph/Cls9.h"

#include "core/NumberText.h"

#include <algorithm>
#include <type_traits>
#include <utility>

std::shared_ptr<Cls9> Cls9::Init(std::int32_t lngID, const std::string& strName,
                                 std::int32_t gtpGraphType, std::int32_t dtpCoordType,
                                 const std::string& strExpX, const std::string& strExpY,
                                 const std::string& strExpZ, std::int32_t lngStepU,
                                 std::int32_t lngStepV, float sngMinU, float sngMaxU,
                                 float sngMinV, float sngMaxV, std::int32_t fstFillStyle,
                                 std::int32_t lngFirstColor, std::int32_t lngSecondColor,
                                 std::int32_t lngLineColor, std::int32_t lngLineWidth,
                                 std::int32_t MatType, std::int32_t shwShow,
                                 std::int32_t smtSmooth, bool bolShowCon, bool bolShowVec,
                                 bool bolShowColormap, std::int32_t lngConLevel) {
    auto g = std::make_shared<Cls9>();
    g->ID = lngID;
    // Equal never touches ID, so it is set first, and FunForm is passed as 0.
    g->Equal(strName, gtpGraphType, dtpCoordType, strExpX, strExpY, strExpZ, lngStepU, lngStepV,
             sngMinU, sngMaxU, sngMinV, sngMaxV, fstFillStyle, lngFirstColor, lngSecondColor,
             lngLineColor, lngLineWidth, MatType, shwShow, smtSmooth, bolShowCon, bolShowVec,
             bolShowColormap, lngConLevel, 0);
    return g;
}

void Cls9::Equal(const std::string& strName, std::int32_t gtpGraphType, std::int32_t ctpCoordType,
                 const std::string& strExpX, const std::string& strExpY,
                 const std::string& strExpZ, std::int32_t lngStepU, std::int32_t lngStepV,
                 float sngMinU, float sngMaxU, float sngMinV, float sngMaxV,
                 std::int32_t fstFillStyle, std::int32_t lngFirstColor,
                 std::int32_t lngSecondColor, std::int32_t lngLineColor,
                 std::int32_t lngLineWidth, std::int32_t MatType, std::int32_t shwShow,
                 std::int32_t smtSmooth, bool bolShowCon, bool bolShowVec, bool bolShowColormap,
                 std::int32_t lngConLevel, std::int32_t ffFunForm) {
    NameS = strName;
    GraphType = gtpGraphType;
    CoordType = ctpCoordType;
    ExpressX = strExpX;
    ExpressY = strExpY;
    ExpressZ = strExpZ;
    StepU = lngStepU;
    StepV = lngStepV;
    MinU = sngMinU;
    MaxU = sngMaxU;
    MinV = sngMinV;
    MaxV = sngMaxV;
    FillStyle = fstFillStyle;
    FirstColor = lngFirstColor;
    SecondColor = lngSecondColor;
    LineColor = lngLineColor;
    LineWidth = lngLineWidth;
    Material = MatType;
    Show = shwShow;
    Smoothness = smtSmooth;
    ShowContour = bolShowCon;
    ShowVector = bolShowVec;
    ShowColormap = bolShowColormap;
    ContourLevel = lngConLevel;
    FunForm = ffFunForm;
}

void Cls9::EqualTo(const Cls9& fsfnew) {
    // Whole groups are assigned and the few kept values put back, so a setting
    // added to a group is copied without being listed here. Every step also
    // holds when fsfnew is this graph.
    const std::int32_t keptID = ID;
    // The GraphCore group carries the ID too, so the ID is saved first and put back. Reading
    // keptID before the assignment keeps this step right when fsfnew is this graph.
    static_cast<GraphCore&>(*this) = fsfnew;
    ID = keptID;

    Animation = fsfnew.Animation;
    // MinT and MaxT come over only from an animated source; otherwise this graph's range stays,
    // though Animation itself is always copied.
    if (fsfnew.Animation) {
        MinT = fsfnew.MinT;
        MaxT = fsfnew.MaxT;
    }
    static_cast<SurfaceViewSettings&>(*this) = fsfnew;

    // Position lists carry entries 1..count only; entry 0 and the entries above
    // the count stay this graph's. The count itself is copied as stored.
    {
        // The group assignment overwrites the position lists whole, so they are saved and restored
        // before CopyEntries lays entries 1..count over them. With fsfnew.CurvNum 3, entries 1..3
        // come from fsfnew, while entry 0 and entries 4 and up stay this graph's.
        const PositionList curv = CurvX, qie = QieX, nml = NmlX;
        static_cast<PlaneAnalysisSettings&>(*this) = fsfnew;
        CurvX = curv;
        QieX = qie;
        NmlX = nml;
        CurvX.CopyEntries(fsfnew.CurvX, fsfnew.CurvNum);
        QieX.CopyEntries(fsfnew.QieX, fsfnew.QieNum);
        NmlX.CopyEntries(fsfnew.NmlX, fsfnew.NmlNum);
    }
    static_cast<StepStemSettings&>(*this) = fsfnew;
    static_cast<IntersectionSettings&>(*this) = fsfnew;
    {
        const PositionList tx = TangentX, ty = TangentY, nx = NormalX, ny = NormalY;
        static_cast<SpaceOverlaySettings&>(*this) = fsfnew;
        TangentX = tx;
        TangentY = ty;
        NormalX = nx;
        NormalY = ny;
        // Both tangent lists take TangentNum entries, and both normal lists take NormalNum.
        TangentX.CopyEntries(fsfnew.TangentX, fsfnew.TangentNum);
        TangentY.CopyEntries(fsfnew.TangentY, fsfnew.TangentNum);
        NormalX.CopyEntries(fsfnew.NormalX, fsfnew.NormalNum);
        NormalY.CopyEntries(fsfnew.NormalY, fsfnew.NormalNum);
    }
    static_cast<VectorSettings&>(*this) = fsfnew;
    static_cast<OdeSettings&>(*this) = fsfnew;
    static_cast<LimitSettings&>(*this) = fsfnew;
    static_cast<SeriesSettings&>(*this) = fsfnew;
    static_cast<TextureSettings&>(*this) = fsfnew;
}

// Copies only the listed core settings, then the table points and the table display group; the ID,
// the expression texts and the ranges stay this graph's.
void Cls9::TabEqualTo(Cls9& fsfnew) {
    NameS = fsfnew.NameS;
    LineColor = fsfnew.LineColor;
    LineWidth = fsfnew.LineWidth;
    GraphType = fsfnew.GraphType;
    CoordType = fsfnew.CoordType;
    StepU = fsfnew.StepU;
    StepV = fsfnew.StepV;
    FillStyle = fsfnew.FillStyle;
    FirstColor = fsfnew.FirstColor;
    SecondColor = fsfnew.SecondColor;
    Material = fsfnew.Material;
    Show = fsfnew.Show;
    Smoothness = fsfnew.Smoothness;

    // Plane and strip tables keep their points in row 0 with StepU 1; surface
    // tables use rows 0..StepU. Rows and columns beyond the table's bounds do
    // not exist and are left out, so the copy never stops half-way.
    std::int64_t lastRow = 0;
    // The rows come from StepU, already copied from fsfnew above. Table2D or Table25D with StepU 1
    // copies row 0 only, Table3D with StepU 5 copies rows 0..5, and any other kind copies row 0.
    // StepU 0 on a plane table gives -1 and copies nothing.
    if (fsfnew.GraphType == GraphType::Table2D || fsfnew.GraphType == GraphType::Table25D)
        lastRow = std::int64_t{StepU} - 1;
    else if (fsfnew.GraphType == GraphType::Table3D)
        lastRow = StepU;
    lastRow = std::min<std::int64_t>(lastRow, PointTable::Upper);
    // Both bounds are clamped to the table's upper index, so a larger StepU or StepV copies the
    // table's full extent, and a negative StepV copies no column.
    const std::int64_t lastColumn = std::min<std::int64_t>(StepV, PointTable::Upper);
    for (std::int64_t i = 0; i <= lastRow; ++i)
        for (std::int64_t j = 0; j <= lastColumn; ++j) VertTab3D.Set(i, j, fsfnew.VertTab3D.Get(i, j));

    static_cast<TableDisplaySettings&>(*this) = fsfnew;
}

std::string GraphKey(std::int32_t id) { return LongText(id); }

namespace {

// Every sample array of a graph: f(array of a, the same array of b).
template <class F>
void EachSampleArray(Cls9& a, Cls9& b, F f) {
    // The table points are not among these arrays; they travel with the settings instead.
    f(a.Vert3D, b.Vert3D);
    f(a.VertPX, b.VertPX);
    f(a.VertPY, b.VertPY);
    f(a.VertInter, b.VertInter);
    f(a.VertCurve3D, b.VertCurve3D);
    f(a.VertDev, b.VertDev);
    f(a.VertDev2, b.VertDev2);
    f(a.VertRev, b.VertRev);
    f(a.VertJO, b.VertJO);
    f(a.VertODE, b.VertODE);
    f(a.Anim1D, b.Anim1D);
    f(a.Anim2D, b.Anim2D);
    f(a.Anim3D, b.Anim3D);
    f(a.AnimCurve3D, b.AnimCurve3D);
    f(a.Anim25D, b.Anim25D);
}

// Every group of settings a graph inherits, for copying and swapping them
// whole: f(group of a, the same group of b), b's const when b is.
template <class... Group>
struct SettingsGroups {
    // A fold applies f to the groups in the listed order. A const Other turns b's group into a
    // const reference, so SettingsCopy can read from a const graph.
    template <class Other, class F>
    static void Each(Cls9& a, Other& b, F f) {
        (f(static_cast<Group&>(a), static_cast<std::conditional_t<std::is_const_v<Other>, const Group, Group>&>(b)),
         ...);
    }
};
using AllSettings =
    SettingsGroups<GraphCore, PlaneAnalysisSettings, StepStemSettings, IntersectionSettings, AnimationSettings,
                   SurfaceViewSettings, TableDisplaySettings, SpaceOverlaySettings, VectorSettings, OdeSettings,
                   LimitSettings, SeriesSettings, TextureSettings>;

} // namespace

void Cls9::TakeSamples(Cls9& from) {
    // The source is cleared after the move so it holds no samples, whatever state a moved-from
    // array is left in.
    EachSampleArray(*this, from, [](auto& to, auto& source) {
        to = std::move(source);
        source.Clear();
    });
}

void Cls9::SwapSamples(Cls9& other) noexcept {
    EachSampleArray(*this, other, [](auto& mine, auto& theirs) {
        using std::swap;
        swap(mine, theirs);
    });
}

std::shared_ptr<Cls9> Cls9::SettingsCopy() const {
    auto copy = std::make_shared<Cls9>();
    // All thirteen groups, GraphCore with its ID included, are assigned into the fresh graph, and
    // the table then shares its point objects rather than copying them.
    AllSettings::Each(*copy, *this, [](auto& to, const auto& from) { to = from; });
    copy->VertTab3D.ShareAll(VertTab3D);
    // The box fields belong to no group, so they are copied one by one.
    copy->BoxMaxX = BoxMaxX;
    copy->BoxMinX = BoxMinX;
    copy->BoxMaxY = BoxMaxY;
    copy->BoxMinY = BoxMinY;
    copy->BoxMaxZ = BoxMaxZ;
    copy->BoxMinZ = BoxMinZ;
    return copy;
}

void Cls9::SwapSettings(Cls9& other) noexcept {
    // The groups are plain values, strings and fixed arrays: swapping them
    // moves, and moving never allocates.
    AllSettings::Each(*this, other, [](auto& mine, auto& theirs) {
        using std::swap;
        swap(mine, theirs);
    });
    // The table and the box fields sit outside the groups and are exchanged separately, so the
    // swap covers everything SettingsCopy copies.
    VertTab3D.Swap(other.VertTab3D);
    std::swap(BoxMaxX, other.BoxMaxX);
    std::swap(BoxMinX, other.BoxMinX);
    std::swap(BoxMaxY, other.BoxMaxY);
    std::swap(BoxMinY, other.BoxMinY);
    std::swap(BoxMaxZ, other.BoxMaxZ);
    std::swap(BoxMinZ, other.BoxMinZ);
}
