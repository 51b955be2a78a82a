#pragma once
// Where widget tests leave what a person looks at: build/screenshots/NAME.png for pictures of
// windows, build/artifacts/NAME for other files (workbooks, printed pages).

#include <QImage>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <string>

namespace quarn::test {

inline std::filesystem::path ScreenshotPath(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(QUARN_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return dir / name;
}

inline std::filesystem::path ArtifactPath(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(QUARN_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(dir);
    return dir / name;
}

// Grabs the widget (shown offscreen) into build/screenshots/NAME.png; true when written.
inline bool SaveScreenshot(QWidget& widget, const std::string& name)
{
    const QImage image = widget.grab().toImage();
    return !image.isNull() && image.save(QString::fromStdString(ScreenshotPath(name).string()), "PNG");
}

}  // namespace quarn::test
