#pragma once
// The "Programs" filter of the editor's Browse dialog: folders, to walk through, and the
// files the user may run. A proxy over the dialog's file-system model, since the model's own
// permission filter hides every readable entry instead of keeping the runnable ones.

#include <QSortFilterProxyModel>

class QFileInfo;

namespace quarn {

// A folder, or a file that the user may run.
bool ListedAsProgram(const QFileInfo& info);

class TProgramFileFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // True: only what ListedAsProgram keeps; false: every entry of the model.
    void SetProgramsOnly(bool programsOnly);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool fProgramsOnly = true;
};

}  // namespace quarn
