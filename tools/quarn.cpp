// Runs the analysis library on one project file: writes the file list names.dat in the
// project's folder, makes that folder current, calls the library's export and reports
// the status and where the report is. names.dat is removed afterwards.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersion = "2017.8.12";
constexpr const char* kLibrary = "libQuarn2017_DLL.so";
const char* const kRunExtensions[] = {".qn8o", ".qn8p", ".qn8r", ".qn8z", ".qn8w", ".qn8t", ".qn8q", ".qn8l"};

fs::path withExtension(fs::path p, const char* ext)
{
    p.replace_extension(ext);
    return p;
}

bool writeNamesFile(const fs::path& project)
{
    std::ofstream f(project.parent_path() / "names.dat", std::ios::binary | std::ios::trunc);
    f << kVersion << "\r\n" << project.string() << "\r\n";
    for (const char* ext : kRunExtensions)
        f << withExtension(project, ext).string() << "\r\n";
    f.close();
    return static_cast<bool>(f);
}

fs::path programFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: quarn PROJECT.qn8d\n";
        return 2;
    }
    std::error_code ec;
    const fs::path project = fs::absolute(argv[1], ec).lexically_normal();
    if (ec || !fs::is_regular_file(project)) {
        std::cerr << "quarn: no project file " << argv[1] << "\n";
        return 2;
    }
    const fs::path folder = project.parent_path();
    const fs::path library = programFolder() / kLibrary;

    void* lib = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::cerr << "quarn: cannot load " << library << ": " << dlerror() << "\n";
        return 2;
    }
    using Entry = int32_t (*)(int32_t, int32_t);
    const auto entry = reinterpret_cast<Entry>(dlsym(lib, "IQUARN"));
    if (!entry) {
        std::cerr << "quarn: " << library << " has no IQUARN\n";
        dlclose(lib);
        return 2;
    }
    if (!writeNamesFile(project)) {
        std::cerr << "quarn: cannot write " << folder / "names.dat" << "\n";
        dlclose(lib);
        return 2;
    }
    if (chdir(folder.c_str()) != 0) {
        std::cerr << "quarn: cannot change to " << folder << ": " << std::strerror(errno) << "\n";
        fs::remove(folder / "names.dat", ec);
        dlclose(lib);
        return 2;
    }
    const int32_t status = entry(8, 12);
    dlclose(lib);
    fs::remove(folder / "names.dat", ec);

    std::cout << (status == 0 ? "Computations are completed."
                              : "Computations are completed, but there may be errors.")
              << "\nStatus: " << status << "\nReport: " << withExtension(project, ".qn8o").string()
              << "\nRun notes: " << withExtension(project, ".qn8r").string() << "\n";
    return status == 0 ? 0 : 1;
}
