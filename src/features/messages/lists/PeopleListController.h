#pragma once

#include "ui/lists/PagedListBase.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// A page of people and what each did or said. Its rows have an avatar, a typeName, a desc and a time.
class PeopleListController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(fenniq::PagedListBase *rows READ rows CONSTANT)

public:
    PeopleListController(Context &context, QString title)
        : QVX_BaseViewController(context, "Messages/PeopleListPage")
        , m_title(std::move(title))
    {
    }

    virtual PagedListBase *rows() = 0;
    Q_INVOKABLE virtual void openRow(int row) = 0;

private:
    void viewDidLoad() override { rows()->refresh(); }

    QString m_title;
};

} // namespace fenniq
