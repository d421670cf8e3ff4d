#pragma once

#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The base of the pages that show one paged list of records, which loads when the page first appears.
class RecordsController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *records READ records CONSTANT)

public:
    /// A row of a table: its texts from left to right.
    using Columns = std::array<QString, 3>;

    using QVX_BaseViewController::QVX_BaseViewController;

    PagedListBase *records() const { return m_records.get(); }

protected:
    /// For the constructor to call, once.
    template <typename Row>
    void setList(Paging paging, Roles<Row> roles, typename PagedList<Row>::Reader reader = fromJson<Row>)
    {
        m_records = std::make_unique<PagedList<Row>>(context(), std::move(paging), std::move(roles),
                                                     std::move(reader));
    }
    /// `setList` for a `RecordTable`.
    void setTable(Paging paging, Columns (*columnsOf)(const QJsonObject &record));

    /// Pages of twelve, with a toast for each refusal, which a null "data" is too.
    Paging withdrawalPaging(Request (*request)(qint64 page, qint64 page_size));
    void openCustomerService(const QString &fromPage);

    void viewDidLoad() override { m_records->refresh(); }

private:
    std::unique_ptr<PagedListBase> m_records;
};

/// `value` between its two fixed texts; blank when there is no value.
QString labelled(const QString &before, const std::optional<QString> &value, const QString &after = {});

} // namespace fenniq
