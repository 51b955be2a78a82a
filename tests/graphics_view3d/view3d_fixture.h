#pragma once
// A project read from an example file, its soil-layer table, the plots of a run of the
// built analysis library, and a 3-D view over them, shown on the test's X server.

#include "app/core/document/project_plot_data.h"
#include "data/main_tables.h"
#include "support/test_host.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"
#include "graphics/model/plot_catalogue.h"
#include "graphics/view3d/gl_window.h"
#include "graphics/view3d/view3d_window.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quarn::test {

namespace fs = std::filesystem;

using TablesHost = TTestHost;

class View3dFixture : public ::testing::Test {
public:
    void TearDown() override
    {
        view.reset();
        if (!folder.empty()) {
            fs::current_path(saved);
            std::error_code ec;
            fs::remove_all(folder, ec);
        }
    }

    void Load(const std::string& example)
    {
        source = fs::path(QUARN_SOURCE_DIR) / "examples" / example;
        data = CreateFromFile(host, source.string(), kCurrentVersionFilter);
        ASSERT_TRUE(data);
        ASSERT_TRUE(host.messages.empty());
    }

    // Runs the analysis library on a copy of the project and reads its plot data.
    void Run()
    {
        saved = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "quarn-view3d-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
        fs::current_path(folder);
        const fs::path project = folder / source.filename();
        fs::copy_file(source, project);
        {
            std::ofstream names(folder / "names.dat", std::ios::binary);
            names << "2017.8.12\r\n" << project.string() << "\r\n";
            for (const char* ext : {".qn8o", ".qn8p", ".qn8r", ".qn8z", ".qn8w", ".qn8t", ".qn8q", ".qn8l"}) {
                fs::path p = project;
                p.replace_extension(ext);
                names << p.string() << "\r\n";
            }
        }
        void* library = dlopen(QUARN_BIN_DIR "/libQuarn2017_DLL.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        auto entry = reinterpret_cast<int32_t (*)(int32_t, int32_t)>(dlsym(library, "IQUARN"));
        ASSERT_NE(entry, nullptr);
        const int status = entry(8, 12);
        dlclose(library);
        ASSERT_EQ(status, 0);
        fs::path plotFile = project;
        plotFile.replace_extension(".qn8p");
        TPlotDataProject pd = PlotDataProjectOf(*data, *host.tables.D);
        TPlotResultFlags flags;
        ASSERT_TRUE(ReadPlotData(plotFile.string(), false, plots, pd, flags, [](const std::string&) {}));
    }

    // A view of 891 x 542, shown and painted once.
    TDlgBlock& Open()
    {
        view = std::make_unique<TDlgBlock>(*data, *host.tables.D, plots);
        view->resize(891, 542);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QTest::qWait(20);
        return *view;
    }

    QImage Grab()
    {
        QCoreApplication::processEvents();
        return view->GL()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }

    // The pixel of a model point in a view without rotation or pan:
    // model x to the right, model z up, the centre halfway down the model.
    QPoint PixelOf(double x, double z) const
    {
        const double s = static_cast<double>(view->View().FitFactor * view->View().ZoomFactor);
        const double cz = static_cast<double>(view->Extent().ModelCenter.z);
        const int w = view->GL()->width(), h = view->GL()->height();
        const double px = static_cast<double>(view->View().PanX), pz = static_cast<double>(view->View().PanZ);
        return {static_cast<int>(w / 2.0 + s * (x + px)), static_cast<int>(h / 2.0 - s * (z - cz + pz))};
    }

    TablesHost host;
    std::unique_ptr<TProgramData> data;
    TPlotCatalogue plots;
    std::unique_ptr<TDlgBlock> view;
    fs::path source, saved, folder;
};

// A press, one move and a release on the view's control, with the buttons held as given.
inline void Drag(QWidget* target, QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held, keys);
        QCoreApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

inline int Differing(const QImage& a, const QImage& b, const QRect& r = {})
{
    const QRect area = r.isNull() ? a.rect() : r.intersected(a.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

template <class Pred>
int CountPixels(const QImage& img, const QRect& r, Pred pred)
{
    const QRect area = r.intersected(img.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pred(QColor(img.pixel(x, y)));
    return n;
}

}  // namespace quarn::test
