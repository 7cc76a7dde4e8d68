/*
 * Turns in-app events and ad-revenue reports into a trace line followed by a record in the event
 * store. The trace is built for reading, the record keeps the values as JSON text.
 */
#include "services/attribution_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/service_store.h"

namespace services {
namespace {
std::string MapJson(const std::map<std::string, std::string>& values) { return nlohmann::json(values).dump(); }
}  // namespace

void AttributionService::SetHost(const std::string& prefix, const std::string& host) { host_ = prefix + host; }

void AttributionService::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    const std::string map = MapJson(values);
    // An empty map is left out of the trace line, while the stored record still holds it as {}.
    engine::Log::Trace(engine::TraceChannel::Analytics, "af " + name + (values.empty() ? "" : " " + map));
    store_.Append({"af", name, map});
}

void AttributionService::StartAdRevenue() { adRevenueStarted_ = true; }

void AttributionService::LogAdRevenue(const std::string& network, const std::string& networkType, double revenue,
                                      const std::string& currency, const std::map<std::string, std::string>& values) {
    // ordered_json keeps the keys in the order they are added here; plain json would sort them and
    // put currency first.
    nlohmann::ordered_json params;
    params["network"] = network;
    params["networkType"] = networkType;
    params["revenue"] = revenue;
    params["currency"] = currency;
    params["values"] = values;
    const std::string text = params.dump();
    // Dumping the number as JSON gives the trace the same digits as the record: 0.01 stays 0.01,
    // where std::to_string would give 0.010000.
    engine::Log::Trace(engine::TraceChannel::Analytics, "revenue " + network + " " + networkType + " " +
                                                            nlohmann::json(revenue).dump() + " " + currency + " " +
                                                            MapJson(values));
    store_.Append({"revenue", network, text});
}

}  // namespace services
