#include "Tourist.h"

namespace fenniq::test {
namespace {

using demo::Fault;
using demo::Garble;

constexpr auto kEveryRequest = "/app/api/*";
/// Every request's deadline under a trickle, which would otherwise hold each page for a minute.
constexpr auto kTrickleDeadline = std::chrono::seconds(1);

const std::pair<const char *, Fault> kFaults[] = {
    {"cut short", Fault::garble(Garble::CutShort)},
    {"not JSON", Fault::garble(Garble::NotJson)},
    {"undecryptable", Fault::garble(Garble::Undecryptable)},
    {"wrong types", Fault::garble(Garble::WrongTypes)},
    {"wrong shape", Fault::garble(Garble::WrongShape)},
    {"null", Fault::garble(Garble::Null)},
    {"null members", Fault::garble(Garble::NullMembers)},
    {"huge", Fault::garble(Garble::Huge)},
    {"dropped", Fault::drop()},
    {"late", Fault::hold()},
    {"oversized", Fault::oversized()},
    {"trickle", Fault::trickle(std::chrono::milliseconds(200))},
};

/// Enters every stop of one branch under each fault, before it is entered soundly to go on from there.
class HostileTour : public Tourist, public testing::WithParamInterface<std::size_t> {
protected:
    void beforeEntering(const Stop &stop) override
    {
        for (const auto &[name, fault] : kFaults) {
            SCOPED_TRACE(name);
            ASSERT_NO_FATAL_FAILURE(endure(stop, fault));
        }
    }

private:
    void endure(const Stop &stop, const Fault &fault)
    {
        const QPointer origin = app.navigator().top();
        const qsizetype originDepth = depth();
        service.faults().always(kEveryRequest, fault);
        const bool trickles = fault.pace.count() > 0;
        if (trickles)
            app.services().sender.setLongestDeadline(kTrickleDeadline);
        stop.way(app);
        // A late answer is left waiting, to arrive after its page has gone.
        if (!fault.held) {
            ASSERT_NO_FATAL_FAILURE(awaitQuiet());
            service.faults().clear();
        }
        if (trickles)
            app.services().sender.setLongestDeadline(std::chrono::milliseconds::max());
        app.grab();
        const bool openedPage = depth() > originDepth;
        ASSERT_NO_FATAL_FAILURE(goBackTo(originDepth));
        service.faults().clear();
        ASSERT_NO_FATAL_FAILURE(awaitQuiet());

        // A tab is loaded only once in a run, and a sheet may have closed on the way.
        if (!openedPage || app.navigator().top() != origin)
            retrace();
    }
};

TEST_P(HostileTour, LeavesEveryPageSound)
{
    walk(itinerary()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Branch, HostileTour, testing::Range<std::size_t>(0, itinerary().size()),
                         [](const auto &info) {
                             return QString(itinerary()[info.param].name).replace('-', '_').toStdString();
                         });

} // namespace
} // namespace fenniq::test
