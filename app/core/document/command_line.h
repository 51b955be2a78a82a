#pragma once
// The project named by the program's first argument.

#include <functional>
#include <optional>
#include <string>

namespace quarn {

struct TOpenRequest {
    std::string FileName;  // absolute
    int Filter = 0;        // reader filter: 1 current version, 2 older version
};

// The argument gets ".qn8d" when its file name holds no point, is made absolute against
// startFolder (the folder current when the program started, before opening a project
// moves it) and names a project when that file exists with a ".qn8d" or ".qnd"
// extension; otherwise nothing is opened.
std::optional<TOpenRequest> CommandLineProject(const std::string& argument, const std::string& startFolder,
                                               const std::function<bool(const std::string&)>& fileExists);

// path made absolute against folder, with "." and ".." steps removed.
std::string AbsolutePath(const std::string& path, const std::string& folder);

}  // namespace quarn
