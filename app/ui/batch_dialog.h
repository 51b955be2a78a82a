#pragma once
// The batch dialog "Multi-File Analysis (Batch Run)": the file list, its file, the check
// and the run of every listed project, and the log of what happened. It lives as long as
// the main window; its list and log stay between showings.

#include "app/core/batch/batch_file_list.h"
#include "app/core/batch/batch_run.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace quarn {

// The dialog's file dialogs; tests answer them from a script. Empty: cancelled.
class IBatchFileDialogs {
public:
    virtual ~IBatchFileDialogs() = default;
    virtual QStringList ChooseProjects(QWidget* parent, const QString& folder) = 0;
    virtual QString ChooseListToOpen(QWidget* parent, const QString& folder) = 0;
    virtual QString ChooseListToSave(QWidget* parent, const QString& folder) = 0;
    virtual QString ChooseMessagesToSave(QWidget* parent, const QString& folder) = 0;
    virtual QString ChooseMessagesToOpen(QWidget* parent, const QString& folder) = 0;
};

class TQtBatchFileDialogs : public IBatchFileDialogs {
public:
    QStringList ChooseProjects(QWidget* parent, const QString& folder) override;
    QString ChooseListToOpen(QWidget* parent, const QString& folder) override;
    QString ChooseListToSave(QWidget* parent, const QString& folder) override;
    QString ChooseMessagesToSave(QWidget* parent, const QString& folder) override;
    QString ChooseMessagesToOpen(QWidget* parent, const QString& folder) override;
};

struct TBatchDialogServices {
    IBatchHost* Host = nullptr;
    IRunUi* Ui = nullptr;
    TEngineBinding* Binding = nullptr;
    INumericLocale* Locale = nullptr;
    IBatchFileDialogs* Files = nullptr;
    // Opens a file in the text editor (the main window's editor command).
    std::function<void(const std::string& path)> OpenInEditor;
    // The initial folder of the file dialogs.
    std::function<std::string()> Folder;
};

class TDlgBatch : public QDialog, public IBatchView {
    Q_OBJECT
public:
    TDlgBatch(QWidget* parent, TBatchDialogServices services);
    ~TDlgBatch() override;

    const TBatchFileList& List() const { return fList; }
    const TBatchRun& Run() const { return *fRun; }
    QListWidget* ListBox() const { return fListBox; }
    QPlainTextEdit* Memo() const { return fMemo; }
    QProgressBar* Progress() const { return fProgress; }
    QLabel* NumberLabel() const { return fNumber; }
    // The dialog's buttons by caption ("Run All Analyses").
    QPushButton* Button(const QString& caption) const;

    void UpdateNumber();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The handlers of the buttons, named after their captions (the buttons keep their
    // component names as object names: "DlgBatch", "Button3" ...).
    void AddFilesClick();
    void ClearSelectedFilesClick();
    void ClearFileListClick();  // "Clear All File List"
    void OpenFileListClick();
    void SaveFileListClick();
    void SaveRunMessagesClick();
    void RunAllAnalysesClick();
    void OpenRunMessagesClick();
    void ClearRunMessagesClick();
    void ReplaceClick();
    void CheckFilesClick();

    void showList();
    QString folder() const;
    // A file written over by a command that failed: the error in an information box.
    void guarded(const std::function<void()>& action);

public:
    // IBatchView
    void logCleared() override;
    void lineLogged(const std::string& line) override;
    void progressChanged(int position, int maximum) override;

    TBatchDialogServices fServices;
    TBatchFileList fList;
    std::unique_ptr<TBatchRun> fRun;
    QListWidget* fListBox = nullptr;
    QPlainTextEdit* fMemo = nullptr;
    QProgressBar* fProgress = nullptr;
    QLabel* fNumber = nullptr;
    QLineEdit* fFind = nullptr;
    QLineEdit* fReplace = nullptr;
};

}  // namespace quarn
