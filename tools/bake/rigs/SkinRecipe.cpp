// native.skin { ... } merges meshes, modelled around a skeleton at rest, into one that is bound to its bones.
// content/kit/skeleton.lua is its front.

#include <algorithm>

#include <fmt/core.h>

#include "bake/Blame.h"
#include "bake/Extension.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

// A chain is no longer than the bones a vertex can hold, so `WeightsAt` never has to drop a share.
constexpr std::size_t LONGEST_CHAIN = std::tuple_size_v<decltype(BoneWeights::bones)>;
constexpr std::size_t MOST_BONES = 256;  ///< A vertex names its bones in bytes.

// One mesh of the skin and the bones that bend it. The mesh and its shapes stay plain values until
// `SkinBuilder` reads them through `ReadMesh`.
struct PartSource {
    static void Describe(TypeBuilder<PartSource>& type) {
        type.Field("mesh", &PartSource::mesh)
            .Field("chain", &PartSource::chain)
            .Field("softness", &PartSource::softness)
            .Field("material", &PartSource::material)
            .Field("shapes", &PartSource::shapes);
    }

    Value mesh;
    std::vector<std::uint16_t> chain;  ///< Bones, each the parent of the next. The part bends at their joints.
    float softness = 0.5f;             ///< How far a bend reaches to either side of its joint. Too little creases.
    std::uint8_t material = 0;         ///< The sub-mesh that takes the part's first.
    ValueMap shapes;                   ///< By blend shape: the same mesh with its vertices moved.
};

struct SkinSource {
    static void Describe(TypeBuilder<SkinSource>& type) {
        type.Field("joints", &SkinSource::joints)
            .Field("shapes", &SkinSource::shapes)
            .Field("parts", &SkinSource::parts);
    }

    std::vector<Vec3> joints;  ///< Where each bone is at rest, unturned.
    std::vector<std::string> shapes;
    std::vector<PartSource> parts;
};

/// Takes a recipe or a description.
void ReadMesh(Job& job, const Value& source, Mesh& mesh) {
    // A nested recipe is made first, so both forms end up as a map of the mesh's members.
    ValueMap members = (source.AsMap().Contains("$recipe") ? job.Make(source) : source).AsMap();
    members.Remove(TYPE_KEY);
    FromValue(TypedPointer::To(mesh), Value(std::move(members)));
}

/// Walks down the chain: at each joint, the next bone takes over as much as the point lies beyond it.
BoneWeights WeightsAt(Vec3 point, const PartSource& part, std::span<const Vec3> joints) {
    // Slots past the end of the chain keep a weight of 0. What one bone gains is taken from the
    // bone before it, so the weights add up to 1.
    std::array<std::pair<float, std::uint8_t>, LONGEST_CHAIN> shares{};
    shares[0] = {1, static_cast<std::uint8_t>(part.chain[0])};
    for (std::size_t link = 1; link < part.chain.size(); ++link) {
        const Vec3 joint = joints[part.chain[link]];
        // The signed distance past the joint, measured along the line from the previous joint to
        // this one. It is negative on the previous bone's side.
        const float beyond = glm::dot(point - joint, Normalized(joint - joints[part.chain[link - 1]]));
        // With a softness of 0.5 and a whole share left, a point level with the joint passes on
        // half, one 0.25 beyond it about 0.84, and one 0.5 beyond it everything.
        const float taken =
            shares[link - 1].first * SmoothStep(0, 1, InverseLerp(-part.softness, part.softness, beyond));
        shares[link - 1].first -= taken;
        shares[link] = {taken, static_cast<std::uint8_t>(part.chain[link])};
    }

    // Puts the heaviest bone first. Equal weights are ordered by bone number, so the result
    // doesn't depend on the sort.
    std::ranges::sort(shares, std::greater());
    BoneWeights weights;
    for (std::size_t i = 0; i < LONGEST_CHAIN; ++i) {
        std::tie(weights.weights[i], weights.bones[i]) = shares[i];
    }
    return weights;
}

// Merges the parts into common vertex arrays, one part after the other. While a part is being
// added, the count of positions so far is the number of its first vertex, and its triangles and
// shape offsets are shifted by that. The job and the source are held by reference and must outlive
// the builder.
class SkinBuilder {
public:
    SkinBuilder(Job& job, const SkinSource& source) : _job(job), _source(source) {
        // The shapes exist before any part, in the order listed, and several parts can add to the
        // same one. A shape that no part moves is still written, without offsets.
        for (const std::string& name : source.shapes) {
            _shapes.push_back({.name = name});
        }
    }

    void Add(const PartSource& part) {
        // Has to come first: `WeightsAt` reads the start of the chain and looks up joints without
        // checking either.
        Check(part);
        Mesh mesh;
        ReadMesh(_job, part.mesh, mesh);
        // Triangles and shapes go in before the part's positions, since both number their vertices
        // from the current count. After 100 vertices, the part's index 3 becomes 103.
        AddTriangles(mesh, part.material);
        for (const auto& [name, target] : part.shapes) {
            AddShape(mesh, name, target);
        }
        for (const Vec3& position : mesh.Positions()) {
            _positions.push_back(position);
            _weights.push_back(WeightsAt(position, part, _source.joints));
        }
        // The positions must be in by now, because `Append` fills up to their count.
        Append(_normals, mesh.Normals(), axis::UP);
        Append(_colors, mesh.Colors(), Color32{255, 255, 255, 255});
        Append(_uvs, mesh.Uvs(), Vec2());
    }

    // Meant to be called once, as it moves the shapes out.
    Value Finish() {
        Mesh mesh;
        mesh.SetPositions(_positions);
        mesh.SetNormals(_normals);
        mesh.SetColors(_colors);
        mesh.SetUvs(_uvs);
        for (int subMesh = 0; subMesh < std::ssize(_triangles); ++subMesh) {
            mesh.SetTriangles(_triangles[subMesh], subMesh);
        }
        std::vector<Mat4> bindPoses;
        for (const Vec3& joint : _source.joints) {
            // The bones are unturned at rest, so undoing a rest pose takes only a shift: for a
            // joint at (0, 1, 0), it brings a vertex there to the origin.
            bindPoses.push_back(Compose(-joint, Quat(), Vec3(1)));
        }
        mesh.SetSkin(_weights, bindPoses);
        for (BlendShape& shape : _shapes) {
            mesh.AddBlendShape(std::move(shape));
        }
        return DescriptionOf(mesh);
    }

private:
    void Check(const PartSource& part) const {
        // Comes before the next check, which needs a chain with a largest element.
        if (part.chain.empty() || part.chain.size() > LONGEST_CHAIN) {
            throw FormatError(fmt::format("A part needs 1 to {} bones.", LONGEST_CHAIN));
        }
        if (std::ranges::max(part.chain) >= _source.joints.size()) {
            throw FormatError("A part names a bone that the skeleton lacks.");
        }
        // At 0, the stretch that `WeightsAt` blends over would have no width to divide by.
        if (part.softness <= 0) {
            throw FormatError("A part's softness must be above 0.");
        }
    }

    void AddTriangles(const Mesh& mesh, std::size_t material) {
        // Only ever grows. A part with 2 sub-meshes and a material of 1 needs 3 lists; a list that
        // no part fills stays empty.
        _triangles.resize(std::max(_triangles.size(), material + mesh.SubMeshCount()));
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            for (const VertexIndex index : mesh.Triangles(subMesh)) {
                _triangles[material + subMesh].push_back(static_cast<VertexIndex>(_positions.size() + index));
            }
        }
    }

    void AddShape(const Mesh& mesh, const std::string& name, const Value& targetSource) {
        const auto shape = std::ranges::find(_shapes, name, &BlendShape::name);
        if (shape == _shapes.end()) {
            throw FormatError(fmt::format("The skin lists no shape '{}'.", name));
        }
        Mesh target;
        ReadMesh(_job, targetSource, target);
        // The meshes are compared vertex by vertex, by index. Normals may be missing, but only
        // from both.
        if (target.VertexCount() != mesh.VertexCount() || target.Normals().size() != mesh.Normals().size()) {
            throw FormatError(fmt::format("The shape '{}' needs the same vertices as its part.", name));
        }
        for (std::size_t i = 0; i < mesh.Positions().size(); ++i) {
            const Vec3 move = target.Positions()[i] - mesh.Positions()[i];
            const Vec3 turn = i < mesh.Normals().size() ? target.Normals()[i] - mesh.Normals()[i] : Vec3();
            // Vertices that stay put are left out, so a shape on one small part costs nothing for
            // the rest of the skin.
            if (move != Vec3() || turn != Vec3()) {
                shape->offsets.push_back({static_cast<std::uint32_t>(_positions.size() + i), move, turn});
            }
        }
    }

    /// Keeps an array as long as the positions, also where a part lacks it.
    template <class T>
    void Append(std::vector<T>& merged, const std::vector<T>& values, T filler) const {
        // A part with 4 vertices and no colors adds 4 white ones. Without the filler, the values
        // of later parts would slide onto the wrong vertices.
        merged.insert(merged.end(), values.begin(), values.end());
        merged.resize(_positions.size(), filler);
    }

    Job& _job;
    const SkinSource& _source;
    std::vector<Vec3> _positions;
    std::vector<Vec3> _normals;
    std::vector<Color32> _colors;
    std::vector<Vec2> _uvs;
    std::vector<BoneWeights> _weights;
    std::vector<std::vector<VertexIndex>> _triangles;
    std::vector<BlendShape> _shapes;
};

Value MakeSkin(Job& job, const Value& table) {
    const auto source = ReadAs<SkinSource>(table);
    // The limit on joints is also what lets `WeightsAt` narrow bone numbers to bytes: the highest
    // is 255.
    if (source.parts.empty() || source.joints.size() > MOST_BONES) {
        throw FormatError(fmt::format("A skin needs parts, and a skeleton of at most {} bones.", MOST_BONES));
    }
    SkinBuilder builder(job, source);
    for (std::size_t index = 0; index < source.parts.size(); ++index) {
        // Parts are counted from 1 here, as in a Lua list.
        Blaming(fmt::format("Skin part {}", index + 1), [&] { builder.Add(source.parts[index]); });
    }
    return builder.Finish();
}

const Extension SKIN(Recipe{"skin", &MakeSkin});

}  // namespace

}  // namespace bake
