#include "widgets/table_form.h"

#include "widgets/refusal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>

namespace quarn {

namespace {

// Column headings measured with the grid's font on the screen.
class TQtCanvas : public TCanvasMetrics {
public:
    explicit TQtCanvas(const QWidget& widget) : fWidget(widget) {}
    int TextWidth(const std::string& text) const override
    {
        return fWidget.fontMetrics().horizontalAdvance(QString::fromStdString(text));
    }
    int ScreenPixelsPerInch() const override { return fWidget.logicalDpiX(); }

private:
    const QWidget& fWidget;
};

QString headingLabel(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << (line.empty() ? QStringLiteral(" ") : QString::fromStdString(line));
    return text.join(QLatin1Char('\n'));
}

}  // namespace

// ---- TTableGrid ----

void TTableGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index != currentIndex() && CanLeaveCell && !CanLeaveCell()) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TTableGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging does not move the current cell past the check of a click.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(event);
}

void TTableGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    emit Scrolled();
}

// ---- TTableForm ----

TTableForm::TTableForm(TGridTable& table, QWidget* parent, IEntryMessages* messages)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fTable(&table),
      fMessages(messages),
      fGrid(new TTableGrid(this)),
      fCellEdit(new QLineEdit(fGrid->viewport())),
      fBtnAdd(new QPushButton(QStringLiteral("&Add Row"), this)),
      fBtnIns(new QPushButton(QStringLiteral("&Insert Row"), this)),
      fBtnDel(new QPushButton(QStringLiteral("&Delete Row"), this)),
      fComments(new QLabel(this)),
      fHelpImage(new QLabel(this))
{
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->setSelectionMode(QAbstractItemView::NoSelection);
    fGrid->setTabKeyNavigation(false);
    fGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    fGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    fGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fGrid->horizontalHeader()->setHighlightSections(false);
    fGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fGrid->verticalHeader()->setMinimumSectionSize(1);
    fGrid->verticalHeader()->setDefaultSectionSize(rowHeight());
    fGrid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fGrid->verticalHeader()->setHighlightSections(false);
    fGrid->setCornerButtonEnabled(false);
    if (auto* corner = fGrid->findChild<QAbstractButton*>())
        corner->installEventFilter(this);
    fGrid->setFocusProxy(fCellEdit);
    fGrid->CanLeaveCell = [this] {
        if (!CommitCell())
            return false;
        refreshCells();
        return true;
    };
    fCellEdit->setFrame(false);
    fCellEdit->installEventFilter(this);
    connect(fCellEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (QTableWidgetItem* item = fGrid->currentItem())
            item->setText(text);
    });
    connect(fGrid, &QTableWidget::currentCellChanged, this, [this] { currentCellMoved(); });
    connect(fGrid, &TTableGrid::Scrolled, this, [this] {
        placeEditor();
        if (!fAdding)
            LayOut();
    });
    connect(fBtnAdd, &QPushButton::clicked, this, &TTableForm::BtnAddClick);
    connect(fBtnIns, &QPushButton::clicked, this, &TTableForm::BtnInsClick);
    connect(fBtnDel, &QPushButton::clicked, this, &TTableForm::BtnDelClick);
    fComments->setWordWrap(true);
    for (QPushButton* button : {fBtnAdd, fBtnIns, fBtnDel})
        button->setAutoDefault(false);

    // Showing: at least MinRows rows, the caption, the comments and the picture.
    table.SetRowCount(std::max(table.RowCount(), table.MinRows()));
    setWindowTitle(QString::fromStdString(TableFormCaption(table)));
    QString comments = QString::fromStdString(table.Comments);
    comments.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    fComments->setText(comments);
    fComments->setVisible(!table.Comments.empty());
    HelpPictureChanged();
    fColumnsVisible = table.VisibleColumnCount();
    fRowsVisible = std::min(table.RowCount(), 10);
    table.AttachForm(table.Form(), [this](int col, int row) { ShowCellValue(col, row); },
                     [this] { Rebuild(); });
    Rebuild();
    if (fGrid->rowCount() > 0 && fGrid->columnCount() > 0)
        fGrid->setCurrentCell(0, 0);
}

TTableForm::~TTableForm() { ForgetTable(); }

int TTableForm::rowHeight() const { return fontMetrics().height() + 8; }

int TTableForm::ShowModal()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    return exec();
}

void TTableForm::HelpPictureChanged()
{
    QPixmap picture;
    if (fTable && !fTable->HelpPicture().empty())
        picture.loadFromData(reinterpret_cast<const uchar*>(fTable->HelpPicture().data()),
                             static_cast<uint>(fTable->HelpPicture().size()));
    fHelpImage->setPixmap(picture);
    fHelpImage->setVisible(!picture.isNull());
    if (fTable && isVisible())
        LayOut();
}

void TTableForm::Rebuild()
{
    if (!fTable)
        return;
    const TGridTable& table = *fTable;
    fColumnsVisible = std::min(fColumnsVisible, table.VisibleColumnCount());
    fRowsVisible = std::min(fRowsVisible, table.RowCount());
    fHeadingRows = table.HeadingRows();
    const int row = fGrid->currentRow();
    const int col = fGrid->currentColumn();

    const QSignalBlocker block(fGrid);
    fGrid->setRowCount(table.RowCount());
    fGrid->setColumnCount(table.VisibleColumnCount());
    QStringList numbers;
    for (int r = 0; r < table.RowCount(); ++r)
        numbers << QString::fromStdString(RowNumberText(r, table.RowGroup()));
    fGrid->setVerticalHeaderLabels(numbers);
    QStringList headings;
    for (const auto& lines : TableHeadingCells(table))
        headings << headingLabel(lines);
    fGrid->setHorizontalHeaderLabels(headings);
    const std::vector<int> widths = TableColumnWidths(table, TQtCanvas(*fGrid));
    fGrid->verticalHeader()->setFixedWidth(widths[0]);
    for (int c = 1; c < static_cast<int>(widths.size()); ++c)
        fGrid->setColumnWidth(c - 1, widths[static_cast<std::size_t>(c)]);
    fGrid->horizontalHeader()->setFixedHeight(std::max(fHeadingRows, 1) * rowHeight());
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.VisibleColumnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            if (!table.VisibleColumn(c).HasControl())
                item->setText(QString::fromStdString(table.VisibleColumn(c).GetStringValue(r)));
            fGrid->setItem(r, c, item);
        }
    if (table.RowCount() > 0 && table.VisibleColumnCount() > 0)
        fGrid->setCurrentCell(std::clamp(row, 0, table.RowCount() - 1),
                              std::clamp(col, 0, table.VisibleColumnCount() - 1));

    const TRowButtons buttons = RowButtonStates(table);
    for (QPushButton* button : {fBtnAdd, fBtnIns, fBtnDel})
        button->setVisible(buttons.Visible);
    fBtnAdd->setEnabled(buttons.AddEnabled);
    fBtnIns->setEnabled(buttons.AddEnabled);
    fBtnDel->setEnabled(buttons.DeleteEnabled);
    currentCellMoved();
    LayOut();
}

TGridSizes TTableForm::MeasureSizes() const
{
    TGridSizes sizes;
    sizes.RowHeight = rowHeight();
    sizes.LineWidth = 0;  // a section holds its own grid line
    sizes.FrameWidth = 2 * fGrid->frameWidth();
    sizes.FrameHeight = 2 * fGrid->frameWidth();
    sizes.ColumnWidths.push_back(fGrid->verticalHeader()->width());
    for (int c = 0; c < fGrid->columnCount(); ++c)
        sizes.ColumnWidths.push_back(fGrid->columnWidth(c));
    sizes.FixedRows = std::max(fHeadingRows, 1);
    sizes.DataRows = fGrid->rowCount();
    sizes.ScrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fGrid);
    sizes.ScrollBarHeight = sizes.ScrollBarWidth;
    sizes.Margin = logicalDpiX() / 20;
    const int buttonWidth = std::max(81 * logicalDpiX() / 96, fBtnIns->sizeHint().width());
    sizes.ButtonHeight = std::max(21 * logicalDpiY() / 96, fBtnIns->sizeHint().height());
    sizes.ButtonRowWidth = 3 * buttonWidth + 2 * sizes.Margin;
    sizes.ButtonsVisible = !fBtnAdd->isHidden();
    sizes.LabelVisible = !fComments->isHidden();
    sizes.ImageHeight = fHelpImage->isHidden() ? 0 : fHelpImage->pixmap().height();
    return sizes;
}

TGridView TTableForm::CurrentView() const
{
    TGridView view;
    view.LeftCol = 1 + fGrid->horizontalScrollBar()->value();
    view.TopRow = std::max(fHeadingRows, 1) + fGrid->verticalScrollBar()->value();
    view.ColumnsVisible = fColumnsVisible;
    view.RowsVisible = fRowsVisible;
    return view;
}

void TTableForm::LayOut()
{
    if (!fTable || fLayingOut)
        return;
    fLayingOut = true;
    TGridSizes sizes = MeasureSizes();
    const TGridView view = CurrentView();
    TFormLayout layout = LayOutTableForm(sizes, view);
    if (sizes.LabelVisible) {
        sizes.LabelHeight = fComments->heightForWidth(layout.ClientWidth - 2 * sizes.Margin);
        layout = LayOutTableForm(sizes, view);
    }
    const int m = sizes.Margin;
    fGrid->setVerticalScrollBarPolicy(layout.VerticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    fGrid->setHorizontalScrollBarPolicy(layout.HorizontalBar ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
    fGrid->setGeometry(m, m, layout.GridWidth, layout.GridHeight);
    const int buttonWidth = (sizes.ButtonRowWidth - 2 * m) / 3;
    int x = m;
    for (QPushButton* button : {fBtnAdd, fBtnIns, fBtnDel}) {
        button->setGeometry(x, layout.ButtonsTop, buttonWidth, sizes.ButtonHeight);
        x += buttonWidth + m;
    }
    fComments->setGeometry(m, layout.LabelTop, layout.ClientWidth - 2 * m, sizes.LabelHeight);
    fHelpImage->setGeometry(m, layout.ImageTop, fHelpImage->pixmap().width(), sizes.ImageHeight);
    setMinimumSize(0, 0);
    resize(layout.ClientWidth, layout.ClientHeight);
    fLaidOutGeometry = geometry();
    placeEditor();
    fLayingOut = false;
    if (fTable->OnResize)
        fTable->OnResize();
}

void TTableForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!fLayingOut && isVisible() && fTable && geometry() != fLaidOutGeometry)
        userSized();
}

void TTableForm::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (!fLayingOut && isVisible() && geometry().size() == fLaidOutGeometry.size())
        fLaidOutGeometry = geometry();
}

void TTableForm::userSized()
{
    // The edge the user dragged, from how the window's rectangle changed.
    const QRect now = geometry();
    const QRect before = fLaidOutGeometry;
    const bool left = now.left() != before.left();
    const bool top = now.top() != before.top();
    const bool horizontal = now.width() != before.width();
    const bool vertical = now.height() != before.height();
    TSizingEdge edge;
    if (vertical && horizontal)
        edge = top ? (left ? TSizingEdge::TopLeft : TSizingEdge::TopRight)
                   : (left ? TSizingEdge::BottomLeft : TSizingEdge::BottomRight);
    else if (horizontal)
        edge = left ? TSizingEdge::Left : TSizingEdge::Right;
    else if (vertical)
        edge = top ? TSizingEdge::Top : TSizingEdge::Bottom;
    else
        return;
    const QRect frame = frameGeometry();
    const int extraWidth = frame.width() - now.width();
    const int extraHeight = frame.height() - now.height();
    const TGridSizes sizes = MeasureSizes();
    const TFittedSize fit = SnapSizing(sizes, extraWidth, extraHeight, edge, frame.width(),
                                       frame.height(), CurrentView());
    fColumnsVisible = fit.View.ColumnsVisible;
    fRowsVisible = fit.View.RowsVisible;
    fGrid->horizontalScrollBar()->setValue(fit.View.LeftCol - 1);
    fGrid->verticalScrollBar()->setValue(fit.View.TopRow - sizes.FixedRows);
    const TWindowRect rect = SnappedRect(edge, {now.left(), now.top(), now.width(), now.height()},
                                         fit.Width - extraWidth, fit.Height - extraHeight);
    LayOut();
    if (rect.Left != geometry().left() || rect.Top != geometry().top()) {
        fLayingOut = true;
        move(pos() + QPoint(rect.Left - geometry().left(), rect.Top - geometry().top()));
        fLayingOut = false;
        fLaidOutGeometry = geometry();
    }
}

void TTableForm::ShowCellValue(int columnIndex, int row)
{
    if (!fTable)
        return;
    const int visible = fTable->VisibleIndexOf(&fTable->Columns(columnIndex));
    QTableWidgetItem* item = visible < 0 ? nullptr : fGrid->item(row, visible);
    if (item)
        item->setText(QString::fromStdString(fTable->Columns(columnIndex).GetStringValue(row)));
}

bool TTableForm::CommitCell()
{
    const int row = fGrid->currentRow();
    const int col = fGrid->currentColumn();
    if (!fTable || row < 0 || col < 0 || row >= fTable->RowCount()
        || col >= fTable->VisibleColumnCount())
        return true;
    fTable->SetChanged(true);
    TColumn& column = fTable->VisibleColumn(col);
    if (column.HasControl())
        return true;
    const QTableWidgetItem* item = fGrid->item(row, col);
    try {
        column.SetStringValue(row, item ? item->text().toStdString() : std::string());
    } catch (const EAssignError& error) {
        const QPointer<QLineEdit> editor(fCellEdit);
        PostRefusal(fCellEdit, fMessages, CellRefusalMessage(*fTable, col, row, error.Message()), [editor] {
            if (editor && editor->isVisible()) {
                editor->setFocus(Qt::OtherFocusReason);
                editor->selectAll();
            }
        });
        fCellEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void TTableForm::refreshCells()
{
    if (!fTable)
        return;
    for (int c = 0; c < fTable->VisibleColumnCount(); ++c) {
        const TColumn& column = fTable->VisibleColumn(c);
        if (column.HasControl())
            continue;
        for (int r = 0; r < fTable->RowCount(); ++r)
            if (QTableWidgetItem* item = fGrid->item(r, c))
                item->setText(QString::fromStdString(column.GetStringValue(r)));
    }
    if (const QTableWidgetItem* item = fGrid->currentItem())
        fCellEdit->setText(item->text());
}

bool TTableForm::revertCell()
{
    const int row = fGrid->currentRow();
    const int col = fGrid->currentColumn();
    if (!fTable || row < 0 || col < 0 || row >= fTable->RowCount() || col >= fTable->VisibleColumnCount())
        return false;
    const TColumn& column = fTable->VisibleColumn(col);
    if (column.HasControl())
        return false;
    const QString value = QString::fromStdString(column.GetStringValue(row));
    if (fCellEdit->text() == value)
        return false;
    if (QTableWidgetItem* item = fGrid->item(row, col))
        item->setText(value);
    fCellEdit->setText(value);
    fCellEdit->selectAll();
    return true;
}

bool TTableForm::moveToCell(int row, int col)
{
    if (!CommitCell())
        return false;
    refreshCells();
    fGrid->setCurrentCell(row, col);
    currentCellMoved();
    return true;
}

void TTableForm::enterPressed()
{
    if (!fTable || fGrid->currentRow() < 0)
        return;
    // In the window's grid positions: heading rows above, the row numbers left.
    const int fixedRows = std::max(fHeadingRows, 1);
    const TGridCell next = NextCellOnEnter({fGrid->currentColumn() + 1, fGrid->currentRow() + fixedRows},
                                           fGrid->columnCount() + 1, fGrid->rowCount() + fixedRows,
                                           fixedRows);
    moveToCell(next.Row - fixedRows, next.Col - 1);
}

void TTableForm::currentCellMoved()
{
    const QTableWidgetItem* item = fGrid->currentItem();
    fCellEdit->setText(item ? item->text() : QString());
    fCellEdit->selectAll();
    placeEditor();
}

void TTableForm::placeEditor()
{
    const QModelIndex index = fGrid->currentIndex();
    const bool editable = index.isValid() && fTable && index.column() < fTable->VisibleColumnCount()
                          && !fTable->VisibleColumn(index.column()).HasControl();
    if (!editable) {
        fCellEdit->hide();
        return;
    }
    fCellEdit->setGeometry(fGrid->visualRect(index).adjusted(0, 0, -1, -1));
    fCellEdit->show();
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fCellEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            enterPressed();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int row = fGrid->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
            if (row >= 0 && row < fGrid->rowCount())
                moveToCell(row, fGrid->currentColumn());
            return true;
        }
        case Qt::Key_Escape:
            // The cell's own value back over what was typed, refused or not; a cell that
            // shows its value leaves Escape to the window, which closes.
            if (revertCell())
                return true;
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (CommitCell()) {
                refreshCells();
                focusNextPrevChild(key->key() == Qt::Key_Tab);
            }
            return true;
        default:
            break;
        }
    }
    if (event->type() == QEvent::Paint && fTable && watched == fGrid->findChild<QAbstractButton*>()) {
        // The top-left cell shows the table's TopLeft text.
        auto* corner = static_cast<QWidget*>(watched);
        QStylePainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = QString::fromStdString(fTable->TopLeft);
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TTableForm::BtnAddClick()
{
    if (!fTable || !CommitCell())
        return;
    const TRowButtons buttons = RowButtonStates(*fTable);
    if (!buttons.AddEnabled)
        return;
    auto majorChange = std::move(fTable->OnMajorChange);
    fTable->OnMajorChange = nullptr;
    fAdding = true;
    try {
        fRowsVisible = RowsVisibleAfterAdding(fRowsVisible, fTable->RowCount(), fTable->RowGroup());
        fTable->AddRowGroup();
    } catch (...) {
        fTable->SetChanged(true);
        fTable->OnMajorChange = std::move(majorChange);
        fAdding = false;
        Rebuild();
        throw;
    }
    fTable->SetChanged(true);
    fTable->OnMajorChange = std::move(majorChange);
    Rebuild();
    fAdding = false;
    // The new last row is the bottom visible row, and the next value typed goes into it.
    fGrid->verticalScrollBar()->setValue(std::max(0, fTable->RowCount() - fRowsVisible));
    LayOut();
    const int newRow = fTable->RowCount() - std::max(fTable->RowGroup(), 1);
    if (newRow >= 0 && fGrid->currentColumn() >= 0) {
        fGrid->setCurrentCell(newRow, fGrid->currentColumn());
        currentCellMoved();
        if (fCellEdit->isVisible())
            fCellEdit->setFocus(Qt::OtherFocusReason);
    }
}

void TTableForm::BtnInsClick()
{
    if (!fTable)
        return;
    const int row = fGrid->currentRow();
    RaiseIf<Exception>(row < 0 || row >= fTable->RowCount(), "Grid.Row not in valid range");
    if (!CommitCell() || !RowButtonStates(*fTable).AddEnabled)
        return;
    fTable->SetChanged(true);
    if (fTable->RowCount() == fRowsVisible)
        fRowsVisible = std::min(fRowsVisible + fTable->RowGroup(), 10);
    fTable->InsertRowGroup(row);
}

void TTableForm::BtnDelClick()
{
    if (!fTable)
        return;
    const int row = fGrid->currentRow();
    RaiseIf<Exception>(row < 0 || row >= fTable->RowCount(), "Grid.Row not in valid range");
    if (!RowButtonStates(*fTable).DeleteEnabled)
        return;
    fTable->SetChanged(true);
    fTable->DeleteRowGroup(row);
}

void TTableForm::reject()
{
    if (CommitCell())
        QDialog::reject();
}

void TTableForm::done(int result)
{
    ForgetTable();
    QDialog::done(result);
}

void TTableForm::ForgetTable()
{
    if (!fTable)
        return;
    fTable->FormClosed();
    fTable = nullptr;
}

// ---- TTableFormHook ----

TTableFormHook::~TTableFormHook()
{
    if (!fForm)
        return;
    fForm->ForgetTable();
    if (fForm->isVisible())
        fForm->QDialog::done(QDialog::Rejected);
    fForm->deleteLater();
}

bool TTableFormHook::IsOpen() const { return fForm && fForm->Table(); }

void TTableFormHook::ShowModal()
{
    // A window that closed is on its way out (deleteLater): a new one takes its place.
    if (!IsOpen())
        fForm = new TTableForm(*fTable, QApplication::activeWindow(), fMessages);
    // The table may drop this adapter during the modal loop (Hide): only the local pointer
    // is used after it.
    const QPointer<TTableForm> form = fForm;
    form->ShowModal();
    if (form)
        form->deleteLater();
}

void TTableFormHook::Close()
{
    if (fForm)
        fForm->close();
}

void TTableFormHook::SetCaption(const std::string& caption)
{
    if (fForm)
        fForm->setWindowTitle(QString::fromStdString(caption));
}

void TTableFormHook::HelpPictureChanged()
{
    if (fForm)
        fForm->HelpPictureChanged();
}

void InstallTableForms(TGridTableRegistry& registry, IEntryMessages* messages)
{
    registry.EditorFactory = [messages](TGridTable& table) { return std::make_unique<TTableFormHook>(table, messages); };
}

}  // namespace quarn
