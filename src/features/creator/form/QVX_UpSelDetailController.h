#pragma once

#include "features/creator/form/QVX_UpDetailHeadView.h"

namespace fenniq {

/// The upload form: checks the entries, registers the video, and hands its file over to be uploaded.
class QVX_UpSelDetailController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::QVX_UpDetailHeadView *headView READ headView CONSTANT)
    Q_PROPERTY(bool agreed MEMBER m_agreed NOTIFY agreedChanged)

public:
    QVX_UpSelDetailController(Context &context, videoInfo video);

    QVX_UpDetailHeadView *headView() { return &m_headView; }

    Q_INVOKABLE void selAgree() { setAgreed(!m_agreed); }
    /// Opens the agreement.
    Q_INVOKABLE void goWe();
    Q_INVOKABLE void submitUpload();

signals:
    void agreedChanged();

private:
    void viewDidLoad() override;

    void setAgreed(bool agreed);
    qint64 price() const;
    /// The warning of the first check that fails.
    std::optional<QString> objection() const;
    UploadNeedModel uploadInput() const;
    void handleCreateReply(const Answer &answer, UploadNeedModel input);
    void handleFileCheckReply(const Answer &answer, const UploadNeedModel &input);

    const videoInfo m_video;
    QVX_UpDetailHeadView m_headView;
    bool m_agreed = false;
    RequestHandle m_submission; ///< The registration, then the file check.
};

} // namespace fenniq
