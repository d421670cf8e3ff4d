/*
 * Declares the page that keeps the imported videos, the selected row and the day's quota for the
 * QML side. A single signal, changed, announces the selection, the import state, the quota and the
 * user's details, so a method that alters one of them has to emit it; the list reports its rows
 * through its own model.
 */
#pragma once

#include "features/creator/import/videoInfo.h"
#include "ui/lists/ListModel.h"
#include "ui/navigation/QVX_BaseViewController.h"

#include <QFutureWatcher>

namespace fenniq {

/// The first step of an upload: imports videos into a folder of the page's own, and takes one to the form.
class QVX_UpSelectController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::ListModelBase *videos READ videos CONSTANT)
    Q_PROPERTY(int selItem MEMBER m_selItem NOTIFY changed)
    Q_PROPERTY(bool importing READ isImporting NOTIFY changed)
    Q_PROPERTY(int importPercent MEMBER m_importPercent NOTIFY changed)
    Q_PROPERTY(QString nick READ nick NOTIFY changed)
    Q_PROPERTY(QString levelIcon READ levelIcon NOTIFY changed)
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed)
    Q_PROPERTY(QString quotaText READ quotaText NOTIFY changed)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)

public:
    explicit QVX_UpSelectController(Context &context);
    ~QVX_UpSelectController() override;

    ListModel<videoInfo> *videos() { return &m_assetsArr; }
    bool isImporting() const { return m_isImporting; }
    QString nick() const;
    QString levelIcon() const;
    QString levelText() const;
    QString quotaText() const;
    QString sizeText() const;

    /// Asks where to import from.
    Q_INVOKABLE void editAction();
    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void goUpVC();

    /// Only reads the file. One import runs at a time.
    void importVideo(const QString &path);

signals:
    void changed();

private:
    void takeQuota(const Answer &answer);
    void viewDidLoad() override;
    void viewWillAppear() override;

    void openAlbumPicker();
    void openPicker(const QString &folder);
    void takeCopy();
    void endImport();
    qint64 level() const;

    const QString m_folder;
    // Owns the records, while the files they name lie in m_folder and go with the page.
    ListModel<videoInfo> m_assetsArr;
    // -1 means that nothing is selected; it is set back to that whenever rows are added or
    // removed.
    int m_selItem = -1;
    // Empty until the first good answer, which gives an empty quotaText and no limit in goUpVC.
    std::optional<QJsonObject> m_quota;
    // True from the start of the probe until the copy has ended, not just during the copy.
    bool m_isImporting = false;
    int m_importPercent = 0;
    // The destructor waits for this, as the worker writes into m_folder.
    QFutureWatcher<videoInfo> m_copying;
};

} // namespace fenniq
