// Imports each table file named on the command line as 导入... of the plane
// table dialog reads it (the file dialog answering with its name) and prints
// what came of it and how long it took: a hostile table file's time and
// memory are measured with this program under /usr/bin/time -v.
#include "core/FileDialogService.h"
#include "bench/PrintedMessages.h"
#include "core/MessageService.h"
#include "dialogs/functions/TableFiles.h"

#include <chrono>
#include <iostream>

namespace {

// Answers every file dialog with one file.
class ChosenFile : public FileDialogService {
public:
    std::string path;
    std::optional<FileDialogChoice> ChooseFileAndType(const FileDialogRequest&) override {
        FileDialogChoice choice;
        choice.path = path;
        return choice;
    }
};

} // namespace

int main(int argc, char** argv) {
    PrintedMessages messages;
    SetMessageService(&messages);
    ChosenFile files;
    SetFileDialogService(&files);
    for (int k = 1; k < argc; ++k) {
        files.path = argv[k];
        std::string fileName;
        const auto start = std::chrono::steady_clock::now();
        const std::optional<ImportedTable> table = ImportTableFile(TableFormat::D2, fileName);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::cout << argv[k] << ": "
                  << (table ? std::to_string(table->tokens.size()) + " tokens" : std::string("refused")) << " in "
                  << took.count() << " s\n";
    }
    SetFileDialogService(nullptr);
    SetMessageService(nullptr);
}
