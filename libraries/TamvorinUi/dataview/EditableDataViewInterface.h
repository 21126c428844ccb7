#pragma once

#include "DataViewInterfaceBase.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace TamvorinUi {

// A data view whose rows the user may correct (title and/or value text). It
// tracks rows in edit and committed corrections not yet saved; saving hands
// the corrections to the data provider, which applies them to every later
// update until they are dropped there.
//
// Item key of a row: its entityId, or "g_i" (group and item index) for a row
// without entity; only entity keys survive a rebuild.
class EditableDataViewInterface : public DataViewInterfaceBase
{
    Q_OBJECT
    Q_PROPERTY(bool isEditable READ isEditable WRITE setIsEditable NOTIFY isEditableChanged)
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges NOTIFY hasUnsavedChangesChanged)

public:
    explicit EditableDataViewInterface(QObject *parent = nullptr);

    bool isEditable() const { return m_isEditable; }
    // On: holds the rows, makes the rows with an editable part editable and
    // wires them; off: releases the hold and ends every edit.
    void setIsEditable(bool isEditable);
    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }

    // Binds to a provider (null: stops following, keeps the rows) and rebuilds
    // at once from its displayed data; its dataChanged arrives queued.
    void setDataProvider(Tamvorin::DataProvider *provider);

    // Keys of rows in edit, and of committed but unsaved corrections.
    QStringList editingKeys() const { return m_editingItems.keys(); }
    QStringList modifiedKeys() const { return m_modifiedItems.keys(); }

    // Untranslated failure texts of backendSyncFailed.
    static QString titleEmptyError() { return QStringLiteral("Title cannot be empty"); }
    static QString saveFailedError() { return QStringLiteral("Failed to save changes to backend"); }

public slots:
    void setHold(bool hold) override;
    void updateFromData(Tamvorin::MeasurementEntityMultiMap data) override;
    QString minimumText(const Tamvorin::MeasurementEntity &entity) override;
    QString maximumText(const Tamvorin::MeasurementEntity &entity) override;
    QString averageText(const Tamvorin::MeasurementEntity &entity) override;
    bool isMinimumVisible(int index) override;
    bool isMaximumVisible(int index) override;
    bool isAverageVisible(int index) override;

    bool startEditItem(int groupIndex, int itemIndex);
    bool commitEditItem(int groupIndex, int itemIndex, QString newTitle, QString newValue);
    void cancelEditItem(int groupIndex, int itemIndex);
    // Cancels every open edit and forgets every unsaved correction.
    void cancelAllEdits();
    bool validateItemEdit(QString title, QString value);
    QString getValidationError(QString title, QString value);
    // Hands the unsaved corrections to the data provider.
    bool saveChanges();
    // Throws away open edits and unsaved corrections; corrections saved
    // earlier stay with the data provider.
    void discardChanges();
    // Rebuilds from new data and carries the unsaved corrections over to the
    // new rows of the same entities.
    void onDataChanged(Tamvorin::MeasurementEntityMultiMap data);

signals:
    void isEditableChanged(bool editable);
    void hasUnsavedChangesChanged(bool hasChanges);
    void editStarted(int groupIndex, int itemIndex);
    void editCommitted(int groupIndex, int itemIndex);
    void editCancelled(int groupIndex, int itemIndex);
    void backendSyncFailed(QString error);
    void dataChangesSaved();
    void dataChangesDiscarded();

private:
    struct Position
    {
        int group = -1;
        int item = -1;
        bool isValid() const { return group >= 0 && item >= 0; }
    };
    using RowHash = QHash<QString, QPointer<DataViewData>>;

    void applyEditMode(bool on);
    Position positionOf(const DataViewData *row) const;
    QString itemKey(const DataViewData *row, int groupIndex, int itemIndex) const;
    DataViewData *rowForKey(const QString &key) const;
    // Sets hasUnsavedChanges from the unsaved corrections and always signals it.
    void updateUnsavedChanges();
    bool syncToProvider();

    void onRowEditStarted(DataViewData *row);
    void onRowEditCommitted(DataViewData *row);
    void onRowEditCancelled(DataViewData *row);

    bool m_isEditable = false;
    bool m_hasUnsavedChanges = false;
    RowHash m_editingItems;
    RowHash m_modifiedItems;
    QMetaObject::Connection m_dataChangedLink;
};

} // namespace TamvorinUi
