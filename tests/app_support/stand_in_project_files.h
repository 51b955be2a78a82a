#pragma once
// A small project file format for the shell's tests: the title, the unit system, the design
// method and the number of layers, one a line. Read errors behave as the real readers'
// (message, then what was read is kept and the project marked read in part); a first line
// "throw" fails in an unexpected way.

#include "app/core/document/project_files.h"
#include "data/errors.h"
#include "data/program_data.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::test {

class TStandInProjectFiles : public IProjectFiles {
public:
    std::vector<std::string> log;  // "current PATH", "older PATH previous|oldest", "write PATH"
    bool failWrites = false;

    void ReadCurrent(TProgramData& project, const std::string& fileName) override
    {
        log.push_back("current " + fileName);
        read(project, fileName);
    }
    void ReadOlder(TProgramData& project, const std::string& fileName, bool previousVersion) override
    {
        log.push_back("older " + fileName + (previousVersion ? " previous" : " oldest"));
        read(project, fileName);
    }
    void Write(TProgramData& project) override
    {
        log.push_back("write " + project.FileName);
        if (failWrites)
            throw EInOutError("Disk full");
        std::ofstream out(project.FileName, std::ios::binary | std::ios::trunc);
        if (!out)
            throw EInOutError("Cannot create file " + project.FileName);
        out << project.Title << "\r\n"
            << project.Units() << "\r\n"
            << project.NLRFD << "\r\n"
            << project.Host().Tables().D->RowCount() << "\r\n";
        project.ReadIncomplete = false;
        project.Host().SetDataChanged(false);
    }

    // Writes a file of this format.
    static void WriteFile(const std::string& path, const std::string& title, int units = 1, int nlrfd = 2,
                          int layers = 1)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << title << "\r\n" << units << "\r\n" << nlrfd << "\r\n" << layers << "\r\n";
    }

private:
    static void read(TProgramData& project, const std::string& fileName)
    {
        TProjectHost& host = project.Host();
        host.CloseChildWindows();
        project.FileName = fileName;
        for (TGridTable* table : host.Tables().All())
            table->SetRowCount(0);
        project.ReadIncomplete = true;
        try {
            std::ifstream in(fileName, std::ios::binary);
            if (!in)
                throw EInOutError("Cannot open file " + fileName);
            std::string title;
            std::getline(in, title);
            if (!title.empty() && title.back() == '\r')
                title.pop_back();
            if (title == "throw")
                throw std::runtime_error("Unexpected failure in " + fileName);
            project.Title = title;
            int units = 0;
            int nlrfd = 0;
            int layers = 0;
            if (!(in >> units >> nlrfd >> layers))
                throw EInOutError("This file either invalid or incomplete.");
            project.SetUnits(units);
            project.NLRFD = nlrfd;
            host.Tables().D->SetRowCount(layers);
            project.ReadIncomplete = false;
        } catch (const EInOutError& e) {
            host.ShowMessage(e.what());
        }
        for (TGridTable* table : host.Tables().All())
            if (table->RowCount() < table->MinRows())
                table->SetRowCount(table->MinRows());
        host.SetDataChanged(false);
    }
};

}  // namespace quarn::test
