#pragma once

#include "features/creator/upload/QVX_ManagerHolder.h"
#include "ui/lists/ListModel.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The first page of my works: a row for the upload that is held. Making it resumes a stored upload.
class QVX_UploadingViewController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page of my works")
    Q_PROPERTY(fenniq::ListModelBase *uploads READ uploads CONSTANT)

public:
    explicit QVX_UploadingViewController(Context &context);

    ListModelBase *uploads() { return &m_uploads; }

    Q_INVOKABLE void cancelUpload();

private:
    struct Row {
        QImage cover;
        QString title;
        double progress;
        QString progressText;
        QString phaseText;
        bool stopped;
    };

    void reload();

    QVX_ManagerHolder &m_holder;
    ListModel<Row> m_uploads;
    std::weak_ptr<void> m_cancelling; ///< Alive while a cancel waits for its answer.
};

} // namespace fenniq
