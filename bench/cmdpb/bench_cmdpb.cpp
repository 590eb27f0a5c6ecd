// Encoding and decoding a city's list of buildings with their time records,
// in bodies of about 4 KB, 64 KB and 1 MB, like with like from and into the
// same structs: through CmdPB (decode, then read into the structs by the
// command modules' readers; build the record from the structs as the send
// functions do, then encode) against the code protoc generates for the same
// messages (built for this bench only: parse and copy into the structs,
// fill from them and serialise), and against libprotobuf's reflection on a
// DynamicMessage of the same type with its field descriptors looked up
// once. Each runs under both heap settings, the client's
// (plat::tuneAllocator) and glibc's own, and each ratio takes each side's
// faster: the client's tuning speeds large records and slows small bodies
// and the generated code's small messages. Prints the CmdPB / generated and
// CmdPB / reflection ratios and CmdPB's time per byte at 1 MB over that at
// 4 KB, from the medians of repeated runs; the same growth for a bare read
// of a record; the share of an encode that building its record takes; and
// the floor the records set: building a body's record, and that with
// reading it into the structs, against the generated code's whole encode
// and decode. The writer's case writes the same body from the structs with
// no record, as the send functions that carry lists do (timed only when its
// bytes are the codec's); a decode through the body view (PbView.h: parsed
// in place, read into the structs by the same reader, no record) is timed
// beside CmdPB's.
#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "bench/support/MedianRatios.h"
#include "platform/core/Allocator.h"
#include "platform/core/CountingAllocator.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/RecordBuild.h"
#include "platform/net/CommandMessage.h"
#include "platform/pb/PbCodec.h"
#include "platform/pb/PbFields.h"
#include "platform/pb/PbView.h"
#include "platform/pb/PbWriter.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>

#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include "BenchBuildings.pb.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TreePaths.h"

namespace gp = google::protobuf;
using plat::Record;

namespace {

const char* kType = "benchcity.BuildingListPB";
// The body sizes measured, in bytes (about: whole buildings).
constexpr size_t kSizes[] = {4 << 10, 64 << 10, 1 << 20};

struct Building {
    int64_t entity;
    int objectId;
    int64_t privateId;
    int level, state, mode;
    int64_t timeID;
    std::string begin, end;
    int remaining, interval, queueCate;
    std::vector<int> params;
};

std::vector<Building> makeBuildings(int count) {
    std::vector<Building> out;
    for (int i = 0; i < count; ++i)
        out.push_back({1001,
                       400 + i % 20,
                       2000 + i,
                       1 + i % 25,
                       i % 3,
                       0,
                       i % 4 ? 0 : 880000 + i,
                       "2026-12-31 06:00:00",
                       "2026-12-31 08:30:00",
                       i % 4 ? 0 : 3600 + i,
                       i % 4 ? 0 : 9000,
                       i % 4 ? 0 : 1,
                       {i, i * 2, 7}});
    return out;
}

Record toRecord(const std::vector<Building>& list) {
    Record buildings = plat::makeList(list.size());
    for (const Building& b : list)
        buildings.push_back(
            plat::makeRecord({{"id", {{"EntityID", b.entity}, {"ObjectID", b.objectId}, {"PrivateID", b.privateId}}},
                              {"level", b.level},
                              {"state", b.state},
                              {"productionMode", b.mode},
                              {"timeInfo",
                               {{"timeID", b.timeID},
                                {"beginTime", b.begin},
                                {"endTime", b.end},
                                {"remaining", b.remaining},
                                {"interval", b.interval},
                                {"queueCate", b.queueCate}}},
                              {"params", b.params}}));
    return plat::makeRecord({{"cityID", 77}, {"buildings", std::move(buildings)}});
}

// The body read into the structs as the command modules' readers read a
// message that comes by the thousand: its fields named once. One reader
// serves the record and the body read in place.
template <class Message>
std::vector<Building> readBuildings(const Message& body) {
    static const plat::pb::MessageFields listFields(kType, {"buildings"});
    static const plat::pb::MessageFields buildingFields(
        "benchcity.BuildingPB", {"id", "level", "state", "productionMode", "timeInfo", "params"});
    static const plat::pb::MessageFields idFields("tutorial.ObjectID", {"EntityID"});
    std::vector<Building> out;
    const auto& list = listFields.list(body, 0);
    out.reserve(list.size());
    for (const auto& r : list) {
        const auto& id = buildingFields.record(r, 0);
        const varo::ObjectIdPair pair = varo::objectIdField(id);
        varo::TimeInfo t = varo::timeInfoField(buildingFields.record(r, 4));
        const auto paramList = buildingFields.wholes(r, 5);
        std::vector<int> params;
        params.reserve(paramList.size());
        for (const int64_t p : paramList) params.push_back(static_cast<int>(p));
        out.push_back({idFields.whole(id, 0), int(pair.ObjectID), pair.PrivateID, int(buildingFields.whole(r, 1)),
                       int(buildingFields.whole(r, 2)), int(buildingFields.whole(r, 3)), t.timeID,
                       std::move(t.beginTime), std::move(t.endTime), int(t.remaining), int(t.interval),
                       int(t.queueCate), std::move(params)});
    }
    return out;
}

// The heap keeps its top and its large blocks for the whole run: left to
// glibc's moving bounds, whether a case gave memory back to the system at
// every pass (a system call and fresh pages for each body) depended on the
// cases run before it, and the generated code's 1 MB decode cost 4.5 or
// 7.7 ms by that alone.
void keepHeapTop() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// The heap as the client sets it up, or glibc's own (fast lists of blocks
// up to 64 * sizeof(size_t) / 4 bytes).
void clientHeap() { plat::tuneAllocator(); }
void defaultHeap() {
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 64 * int(sizeof(size_t)) / 4);
#endif
}

// The descriptors, once.
struct Types {
    Types() {
        plat::setConsoleLogging(false);
        varo::CmdPB::registerfiles({"ObjectID.pb", "TimeInfoPB.pb"});
        std::string error;
        if (!plat::pb::DescriptorRegistry::shared().loadFile(
                std::string(VARO_BINARY_DIR) + "/bench/pb/BenchBuildings.pb", error))
            std::fprintf(stderr, "bench_cmdpb: %s\n", error.c_str());
        desc = plat::pb::DescriptorRegistry::shared().findMessage(kType);
        factory = std::make_unique<gp::DynamicMessageFactory>(desc->file()->pool());
        prototype = factory->GetPrototype(desc);
    }
    const gp::Descriptor* desc = nullptr;
    std::unique_ptr<gp::DynamicMessageFactory> factory;
    const gp::Message* prototype = nullptr;
};

Types& types() {
    static Types t;
    return t;
}

// One body of about `size` bytes, as structs, record and bytes.
struct Setup {
    explicit Setup(size_t size) {
        std::string error, sample;
        plat::pb::encode(kType, toRecord(makeBuildings(60)), sample, error);
        buildings = makeBuildings(std::max<int>(1, static_cast<int>(size * 60 / sample.size())));
        record = toRecord(buildings);
        plat::pb::encode(kType, record, bytes, error);
    }
    std::vector<Building> buildings;
    Record record;
    std::string bytes;
};

Setup& setup(size_t size) {
    static std::map<size_t, std::unique_ptr<Setup>> setups;
    auto& s = setups[size];
    if (!s) s = std::make_unique<Setup>(size);
    return *s;
}

// The field descriptors of the three types, looked up once.
struct Fields {
    explicit Fields(const gp::Descriptor* list) {
        cityID = list->FindFieldByName("cityID");
        buildings = list->FindFieldByName("buildings");
        const gp::Descriptor* b = buildings->message_type();
        id = b->FindFieldByName("id");
        level = b->FindFieldByName("level");
        state = b->FindFieldByName("state");
        mode = b->FindFieldByName("productionMode");
        timeInfo = b->FindFieldByName("timeInfo");
        params = b->FindFieldByName("params");
        const gp::Descriptor* idd = id->message_type();
        entity = idd->FindFieldByName("EntityID");
        objectId = idd->FindFieldByName("ObjectID");
        privateId = idd->FindFieldByName("PrivateID");
        const gp::Descriptor* td = timeInfo->message_type();
        timeID = td->FindFieldByName("timeID");
        begin = td->FindFieldByName("beginTime");
        end = td->FindFieldByName("endTime");
        remaining = td->FindFieldByName("remaining");
        interval = td->FindFieldByName("interval");
        queueCate = td->FindFieldByName("queueCate");
    }
    const gp::FieldDescriptor *cityID, *buildings, *id, *level, *state, *mode, *timeInfo, *params;
    const gp::FieldDescriptor *entity, *objectId, *privateId;
    const gp::FieldDescriptor *timeID, *begin, *end, *remaining, *interval, *queueCate;
};

const Fields& fields() {
    static const Fields f(types().desc);
    return f;
}

// The same message filled field by field through reflection.
void fillByReflection(gp::Message& list, const std::vector<Building>& buildings) {
    const Fields& f = fields();
    const gp::Reflection* r = list.GetReflection();
    r->SetInt64(&list, f.cityID, 77);
    for (const Building& b : buildings) {
        gp::Message* m = r->AddMessage(&list, f.buildings);
        const gp::Reflection* mr = m->GetReflection();
        gp::Message* id = mr->MutableMessage(m, f.id);
        const gp::Reflection* ir = id->GetReflection();
        ir->SetInt64(id, f.entity, b.entity);
        ir->SetInt32(id, f.objectId, b.objectId);
        ir->SetInt64(id, f.privateId, b.privateId);
        mr->SetInt32(m, f.level, b.level);
        mr->SetInt32(m, f.state, b.state);
        mr->SetInt32(m, f.mode, b.mode);
        gp::Message* t = mr->MutableMessage(m, f.timeInfo);
        const gp::Reflection* tr = t->GetReflection();
        tr->SetInt64(t, f.timeID, b.timeID);
        tr->SetString(t, f.begin, b.begin);
        tr->SetString(t, f.end, b.end);
        tr->SetInt32(t, f.remaining, b.remaining);
        tr->SetInt32(t, f.interval, b.interval);
        tr->SetInt32(t, f.queueCate, b.queueCate);
        for (int p : b.params) mr->AddInt32(m, f.params, p);
    }
}

// Every field read back through reflection into plain structs.
std::vector<Building> readByReflection(const gp::Message& list) {
    const Fields& f = fields();
    std::vector<Building> out;
    const gp::Reflection* r = list.GetReflection();
    int n = r->FieldSize(list, f.buildings);
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const gp::Message& m = r->GetRepeatedMessage(list, f.buildings, i);
        const gp::Reflection* mr = m.GetReflection();
        const gp::Message& id = mr->GetMessage(m, f.id);
        const gp::Message& t = mr->GetMessage(m, f.timeInfo);
        const gp::Reflection* ir = id.GetReflection();
        const gp::Reflection* tr = t.GetReflection();
        Building b;
        b.entity = ir->GetInt64(id, f.entity);
        b.objectId = ir->GetInt32(id, f.objectId);
        b.privateId = ir->GetInt64(id, f.privateId);
        b.level = mr->GetInt32(m, f.level);
        b.state = mr->GetInt32(m, f.state);
        b.mode = mr->GetInt32(m, f.mode);
        b.timeID = tr->GetInt64(t, f.timeID);
        b.begin = tr->GetString(t, f.begin);
        b.end = tr->GetString(t, f.end);
        b.remaining = tr->GetInt32(t, f.remaining);
        b.interval = tr->GetInt32(t, f.interval);
        b.queueCate = tr->GetInt32(t, f.queueCate);
        for (int k = 0; k < mr->FieldSize(m, f.params); ++k) b.params.push_back(mr->GetRepeatedInt32(m, f.params, k));
        out.push_back(std::move(b));
    }
    return out;
}

// The generated classes filled from the structs.
void fillGenerated(benchcity::BuildingListPB& list, const std::vector<Building>& buildings) {
    list.set_cityid(77);
    list.mutable_buildings()->Reserve(static_cast<int>(buildings.size()));
    for (const Building& b : buildings) {
        benchcity::BuildingPB* m = list.add_buildings();
        tutorial::ObjectID* id = m->mutable_id();
        id->set_entityid(b.entity);
        id->set_objectid(b.objectId);
        id->set_privateid(b.privateId);
        m->set_level(b.level);
        m->set_state(b.state);
        m->set_productionmode(b.mode);
        tutorial::TimeInfoPB* t = m->mutable_timeinfo();
        t->set_timeid(b.timeID);
        t->set_begintime(b.begin);
        t->set_endtime(b.end);
        t->set_remaining(b.remaining);
        t->set_interval(b.interval);
        t->set_queuecate(b.queueCate);
        for (int p : b.params) m->add_params(p);
    }
}

// The generated classes copied into the structs.
std::vector<Building> copyGenerated(const benchcity::BuildingListPB& list) {
    std::vector<Building> out;
    out.reserve(static_cast<size_t>(list.buildings_size()));
    for (const benchcity::BuildingPB& m : list.buildings()) {
        const tutorial::ObjectID& id = m.id();
        const tutorial::TimeInfoPB& t = m.timeinfo();
        out.push_back({id.entityid(), id.objectid(), id.privateid(), m.level(), m.state(), m.productionmode(),
                       t.timeid(), t.begintime(), t.endtime(), t.remaining(), t.interval(), t.queuecate(),
                       std::vector<int>(m.params().begin(), m.params().end())});
    }
    return out;
}

// Heap allocations per kilobyte of body, of the timed loop.
void countAllocations(benchmark::State& state, long before, size_t bytes) {
    const double iterations = double(std::max<int64_t>(1, state.iterations()));
    state.counters["allocs_per_KB"] = double(counting::allocations() - before) / iterations / (double(bytes) / 1024);
}

void BM_Encode_CmdPB(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    plat::CommandMessage msg;
    const long before = counting::allocations();
    for (auto _ : state) {
        msg.Reset();
        const Record record = toRecord(s.buildings);
        benchmark::DoNotOptimize(varo::CmdPB::encode(kType, record, msg));
        benchmark::DoNotOptimize(msg.body().data());
    }
    countAllocations(state, before, s.bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

// The same body written from the structs by the body writer, as the send
// functions that carry lists write theirs: no record is built.
void writeBuildings(plat::pb::BodyWriter& w, const std::vector<Building>& list) {
    static const plat::pb::WriteFields buildingFields("benchcity.BuildingPB",
                                                      {"id", "level", "state", "productionMode", "timeInfo", "params"});
    static const plat::pb::WriteFields idFields("tutorial.ObjectID", {"EntityID", "ObjectID", "PrivateID"});
    static const plat::pb::WriteFields timeFields(
        "tutorial.TimeInfoPB", {"timeID", "beginTime", "endTime", "remaining", "interval", "queueCate"});
    w.whole(0, 77);
    for (const Building& b : list) {
        w.open(1, buildingFields);
        w.open(0, idFields);
        w.whole(0, b.entity);
        w.whole(1, b.objectId);
        w.whole(2, b.privateId);
        w.close();
        w.whole(1, b.level);
        w.whole(2, b.state);
        w.whole(3, b.mode);
        w.open(4, timeFields);
        w.whole(0, b.timeID);
        w.text(1, b.begin);
        w.text(2, b.end);
        w.whole(3, b.remaining);
        w.whole(4, b.interval);
        w.whole(5, b.queueCate);
        w.close();
        w.list(5, b.params);
        w.close();
    }
}

const plat::pb::WriteFields& buildingListFields() {
    static const plat::pb::WriteFields fields(kType, {"cityID", "buildings"});
    return fields;
}

void BM_Encode_Writer(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    plat::CommandMessage msg;
    const auto write = [&](plat::pb::BodyWriter& w) { writeBuildings(w, s.buildings); };
    // Timed only when it writes what the codec writes.
    varo::CmdPB::encodebody(buildingListFields(), write, msg);
    if (msg.ReadBinary() != s.bytes) {
        state.SkipWithError("the writer's body is not the codec's");
        return;
    }
    const long before = counting::allocations();
    for (auto _ : state) {
        msg.Reset();
        benchmark::DoNotOptimize(varo::CmdPB::encodebody(buildingListFields(), write, msg));
        benchmark::DoNotOptimize(msg.body().data());
    }
    countAllocations(state, before, s.bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

void BM_Encode_Reflection(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    std::string out;
    const long before = counting::allocations();
    for (auto _ : state) {
        std::unique_ptr<gp::Message> m(types().prototype->New());
        fillByReflection(*m, s.buildings);
        out.clear();
        m->SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    countAllocations(state, before, s.bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

void BM_Encode_Generated(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    std::string out;
    const long before = counting::allocations();
    for (auto _ : state) {
        benchcity::BuildingListPB m;
        fillGenerated(m, s.buildings);
        out.clear();
        m.SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    countAllocations(state, before, s.bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

void BM_Decode_Generated(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    const long before = counting::allocations();
    for (auto _ : state) {
        benchcity::BuildingListPB m;
        m.ParseFromString(s.bytes);
        auto list = copyGenerated(m);
        benchmark::DoNotOptimize(list.data());
    }
    countAllocations(state, before, s.bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

void BM_Decode_CmdPB(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    const long before = counting::allocations();
    for (auto _ : state) {
        Record out;
        benchmark::DoNotOptimize(varo::CmdPB::decode(kType, s.bytes, out));
        auto list = readBuildings(out);
        benchmark::DoNotOptimize(list.data());
        plat::releaseRecord(out);  // as the command layer frees a body
    }
    countAllocations(state, before, s.bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

// The body parsed in place by the command layer and read into the structs
// by the same reader: no record.
void BM_Decode_View(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    const long before = counting::allocations();
    for (auto _ : state) {
        plat::pb::WireBody body;
        benchmark::DoNotOptimize(varo::CmdPB::parse(kType, s.bytes, body));
        auto list = readBuildings(body.root());
        benchmark::DoNotOptimize(list.data());
    }
    countAllocations(state, before, s.bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

void BM_Decode_Reflection(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    const long before = counting::allocations();
    for (auto _ : state) {
        std::unique_ptr<gp::Message> m(types().prototype->New());
        m->ParseFromString(s.bytes);
        auto list = readByReflection(*m);
        benchmark::DoNotOptimize(list.data());
    }
    countAllocations(state, before, s.bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

// Every key and value of a record read once, in the order the encoder reads
// them, and nothing written: the part of an encode that is the record's own.
int64_t readAll(const Record& r) {
    int64_t sum = 0;
    if (r.is_object()) {
        for (const auto& [key, value] : r.get_ref<const Record::object_t&>())
            sum += int64_t(key.size()) + readAll(value);
    } else if (r.is_array()) {
        for (const Record& value : r.get_ref<const Record::array_t&>()) sum += readAll(value);
    } else if (r.is_string()) {
        sum += int64_t(r.get_ref<const std::string&>().size());
    } else if (r.is_number_integer()) {
        sum += r.get<int64_t>();
    }
    return sum;
}

// The record built from the structs and freed, as a send function does: the
// part of an encode before the encoder.
void BM_Build_Record(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    for (auto _ : state) {
        const Record record = toRecord(s.buildings);
        benchmark::DoNotOptimize(record.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

// The decoded record read into the structs by the readers, and nothing
// decoded: the part of a decode after the decoder.
void BM_Read_Structs(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    Record decoded;
    varo::CmdPB::decode(kType, s.bytes, decoded);
    for (auto _ : state) {
        auto list = readBuildings(decoded);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

void BM_Read_Record(benchmark::State& state, size_t size) {
    Setup& s = setup(size);
    for (auto _ : state) benchmark::DoNotOptimize(readAll(s.record));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.bytes.size()));
}

std::string sizeName(size_t size) {
    return size >= (1 << 20) ? std::to_string(size >> 20) + "MB" : std::to_string(size >> 10) + "KB";
}

struct Heap {
    const char* name;
    void (*setUp)();
};
const Heap kHeaps[] = {{"client_heap", clientHeap}, {"glibc_heap", defaultHeap}};

std::string benchName(const char* kind, size_t size, const Heap& heap) {
    return std::string("BM_") + kind + "/" + sizeName(size) + "/" + heap.name;
}

// A kind's median under the heap it runs faster with, and the run's name.
std::pair<benchsupport::Times, std::string> fastest(const benchsupport::MedianReporter& reporter, const char* kind,
                                                    size_t size) {
    std::pair<benchsupport::Times, std::string> best;
    for (const Heap& heap : kHeaps) {
        const std::string name = benchName(kind, size, heap);
        const benchsupport::Times t = reporter.times(name);
        if (t.known() && (!best.first.known() || t.cpu < best.first.cpu)) best = {t, name};
    }
    return best;
}

// "label: a / b = 1.234 cpu (...)", each side under its faster heap.
void printFastestRatio(const benchsupport::MedianReporter& reporter, const std::string& label, const char* a,
                       const char* b, size_t size) {
    const auto x = fastest(reporter, a, size), y = fastest(reporter, b, size);
    if (x.first.known() && y.first.known()) reporter.printRatio(label, x.second, y.second);
}

// The time per byte of `kind` at the largest size over that at the smallest.
void printPerByteGrowth(const benchsupport::MedianReporter& reporter, const char* kind) {
    const size_t small = kSizes[0], large = kSizes[std::size(kSizes) - 1];
    const benchsupport::Times a = fastest(reporter, kind, large).first, b = fastest(reporter, kind, small).first;
    if (!a.known() || !b.known()) return;
    const double perByteLarge = a.cpu / double(setup(large).bytes.size());
    const double perByteSmall = b.cpu / double(setup(small).bytes.size());
    std::printf("%s: time per byte at %s / at %s = %.3f cpu\n", kind, sizeName(large).c_str(), sizeName(small).c_str(),
                perByteLarge / perByteSmall);
}

}  // namespace

int main(int argc, char** argv) {
    plat::tuneAllocator();  // as the client's heap is set up
    keepHeapTop();
    types();
    using Fn = void (*)(benchmark::State&, size_t);
    const std::pair<const char*, Fn> kinds[] = {{"Encode_CmdPB", BM_Encode_CmdPB},
                                                {"Encode_Generated", BM_Encode_Generated},
                                                {"Encode_Reflection", BM_Encode_Reflection},
                                                {"Encode_Writer", BM_Encode_Writer},
                                                {"Decode_CmdPB", BM_Decode_CmdPB},
                                                {"Decode_Generated", BM_Decode_Generated},
                                                {"Decode_Reflection", BM_Decode_Reflection},
                                                {"Decode_View", BM_Decode_View},
                                                {"Build_Record", BM_Build_Record},
                                                {"Read_Record", BM_Read_Record},
                                                {"Read_Structs", BM_Read_Structs}};
    for (size_t size : kSizes) {
        setup(size);
        for (auto [kind, fn] : kinds)
            for (const Heap& heap : kHeaps)
                benchmark::RegisterBenchmark(benchName(kind, size, heap).c_str(), [fn, size,
                                                                                   &heap](benchmark::State& state) {
                    heap.setUp();
                    fn(state, size);
                })->Unit(benchmark::kMicrosecond);
    }
    benchsupport::MedianReporter reporter;
    benchsupport::runWithMedians(argc, argv, reporter);
    std::printf("\n");
    for (size_t size : kSizes) {
        std::printf("body of %zu buildings: %zu bytes\n", setup(size).buildings.size(), setup(size).bytes.size());
        printFastestRatio(reporter, "encode against generated " + sizeName(size), "Encode_CmdPB", "Encode_Generated",
                          size);
        printFastestRatio(reporter, "encode through the writer against generated " + sizeName(size), "Encode_Writer",
                          "Encode_Generated", size);
        printFastestRatio(reporter, "decode against generated " + sizeName(size), "Decode_CmdPB", "Decode_Generated",
                          size);
        printFastestRatio(reporter, "decode through the view against generated " + sizeName(size), "Decode_View",
                          "Decode_Generated", size);
        printFastestRatio(reporter, "encode against reflection " + sizeName(size), "Encode_CmdPB", "Encode_Reflection",
                          size);
        printFastestRatio(reporter, "decode against reflection " + sizeName(size), "Decode_CmdPB", "Decode_Reflection",
                          size);
    }
    printPerByteGrowth(reporter, "Decode_CmdPB");
    printPerByteGrowth(reporter, "Decode_Generated");
    printPerByteGrowth(reporter, "Encode_CmdPB");
    // Where the bare read grows per byte as the encode does, the growth is
    // the record's and not the encoder's: the two ratios below stay close.
    printPerByteGrowth(reporter, "Read_Record");
    printFastestRatio(reporter, "encode over a bare read, 1MB", "Encode_CmdPB", "Read_Record",
                      kSizes[std::size(kSizes) - 1]);
    printFastestRatio(reporter, "encode over a bare read, 4KB", "Encode_CmdPB", "Read_Record", kSizes[0]);
    // How much of an encode is building its record.
    for (size_t size : kSizes)
        printFastestRatio(reporter, "building the record, of an encode " + sizeName(size), "Build_Record",
                          "Encode_CmdPB", size);
    // What no codec over these records can go below: making and freeing a
    // body's record (the nodes a decode makes too), and reading it into the
    // structs, each against the generated code's whole work.
    for (size_t size : kSizes) {
        printFastestRatio(reporter, "the record alone, of the generated encode " + sizeName(size), "Build_Record",
                          "Encode_Generated", size);
        const auto build = fastest(reporter, "Build_Record", size).first;
        const auto read = fastest(reporter, "Read_Structs", size).first;
        const auto generated = fastest(reporter, "Decode_Generated", size).first;
        if (build.known() && read.known() && generated.known())
            std::printf("the record and its reading alone, of the generated decode %s: %.3f cpu\n",
                        sizeName(size).c_str(), (build.cpu + read.cpu) / generated.cpu);
    }
    benchmark::Shutdown();
    return 0;
}
