/*
 * Turns a draw call into bound buffers, attribute pointers and one GL draw. Placements are
 * uploaded once for a list, and each call points the per-instance inputs at its own part of them
 * before it draws a mesh or a range of quads. Mesh, posed and quad data is uploaded when its
 * `GpuCopy` is stale, but the pointers are set again on each draw, since the calls share the same
 * vertex inputs.
 */
#include "engine/render/gpu/MeshBinding.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/Mesh.h"
#include "engine/render/gpu/ShaderProgram.h"

namespace engine {

namespace {

// Two triangles that share the diagonal from corner 0 to 2: quad 3, with vertices 12 to 15, gives
// 12, 13, 14, 12, 14, 15.
constexpr GLuint QUAD_CORNERS[] = {0, 1, 2, 0, 2, 3};
constexpr int INDICES_PER_QUAD = std::size(QUAD_CORNERS);
constexpr unsigned LEAST_QUAD_CAPACITY = 1024;

struct InputFormat {
    VertexInput input;
    int components;
    GLenum type;
    Vec4 whenAbsent;
};

constexpr InputFormat POSITION{VertexInput::Position, 3, GL_FLOAT, {0, 0, 0, 1}};
constexpr InputFormat NORMAL{VertexInput::Normal, 3, GL_FLOAT, {0, 1, 0, 0}};
constexpr InputFormat COLOR{VertexInput::Color, 4, GL_UNSIGNED_BYTE, {1, 1, 1, 1}};
constexpr InputFormat UV{VertexInput::Uv, 2, GL_FLOAT, {0, 0, 0, 0}};
constexpr InputFormat SECOND_UV{VertexInput::SecondUv, 2, GL_FLOAT, {0, 0, 0, 0}};

struct VertexArray {
    const InputFormat& format;
    std::span<const std::byte> bytes;
};

template <class T>
VertexArray ArrayOf(const InputFormat& format, const std::vector<T>& values, std::size_t vertexCount) {
    // An array whose length differs from the vertex count is treated as absent, since GL would
    // read past the end of a short one.
    return {format, values.size() == vertexCount ? std::as_bytes(std::span(values)) : std::span<const std::byte>()};
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void PointAt(const InputFormat& format, std::size_t offset, int stride = 0) {
    const auto location = static_cast<GLuint>(format.input);
    glEnableVertexAttribArray(location);
    // Anything but floats is normalised: a colour byte of 255 arrives as 1.0. The pointer refers
    // to the buffer bound to `GL_ARRAY_BUFFER` at this moment, so that must be bound first.
    glVertexAttribPointer(location, format.components, format.type, format.type != GL_FLOAT, stride,
                          BufferOffset(offset));
}

void Omit(const InputFormat& format) {
    glDisableVertexAttribArray(static_cast<GLuint>(format.input));
    glVertexAttrib4fv(static_cast<GLuint>(format.input), &format.whenAbsent.x);
}

/// The arrays lie end to end in one buffer.
void BindArrays(GpuCopy& buffer, std::span<const VertexArray> arrays) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    const bool upload = buffer.TakeStale();
    if (upload) {
        std::size_t size = 0;
        for (const VertexArray& array : arrays) {
            size += array.bytes.size();
        }
        glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    }

    // Offsets are worked out even without an upload, as the pointers need them. With 100 vertices,
    // positions fill bytes 0 to 1199 and normals start at 1200; if there are no colours, the UVs
    // follow at 2400.
    std::size_t offset = 0;
    for (const auto& [format, bytes] : arrays) {
        if (bytes.empty()) {
            Omit(format);
            continue;
        }
        if (upload) {
            glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        }
        PointAt(format, offset);
        offset += bytes.size();
    }
}

}  // namespace

void MeshBinding::SetPlacements(std::span<const InstanceRows> placements) {
    glBindBuffer(GL_ARRAY_BUFFER, _placements.Name());
    glBufferData(GL_ARRAY_BUFFER, placements.size_bytes(), placements.data(), GL_STREAM_DRAW);
}

void MeshBinding::Draw(const DrawCall& call) {
    PointAtPlacements(call.firstPlacement);
    if (call.mesh) {
        DrawMesh(call);
    } else {
        DrawQuads(call);
    }
}

void MeshBinding::PointAtPlacements(int first) {
    glBindBuffer(GL_ARRAY_BUFFER, _placements.Name());
    for (GLuint row = 0; row < std::tuple_size_v<InstanceRows>; ++row) {
        const GLuint location = static_cast<GLuint>(VertexInput::Placement) + row;
        glEnableVertexAttribArray(location);
        // Advances once per instance, not per vertex. Quads are drawn without instancing, so all
        // their vertices read the first placement pointed at.
        glVertexAttribDivisor(location, 1);
        // Draws in ES 3.0 take no first instance, so the offset goes into the pointers. With three
        // rows of 16 bytes, row 1 of placement 2 lies at 2 * 48 + 16 = 112.
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceRows),
                              BufferOffset(first * sizeof(InstanceRows) + row * sizeof(Vec4)));
    }
}

void MeshBinding::DrawMesh(const DrawCall& call) {
    const Mesh& mesh = *call.mesh;
    // Comes before the check, because an upload in here is what refreshes `_verticesNeeded`.
    BindIndices(mesh);
    if (mesh._verticesNeeded[call.subMesh] > mesh.VertexCount()) {
        return;
    }
    BindVertices(mesh);
    // Posed arrays take over the position and normal inputs, while colours and UVs stay with the
    // mesh. This must follow `BindVertices`, which would otherwise point them back.
    if (call.posed) {
        BindPosed(*call.posed);
    }

    // Submeshes lie end to end in one index buffer. If the first two hold 300 and 150 indices,
    // index 6 of submesh 2 is number 456, at byte 912.
    std::size_t firstIndex = call.firstIndex;
    for (int earlier = 0; earlier < call.subMesh; ++earlier) {
        firstIndex += mesh.Triangles(earlier).size();
    }
    glDrawElementsInstanced(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_SHORT,
                            BufferOffset(firstIndex * sizeof(VertexIndex)), call.placementCount);
}

void MeshBinding::BindVertices(const Mesh& mesh) {
    const std::size_t count = mesh.Positions().size();
    const VertexArray arrays[] = {
        ArrayOf(POSITION, mesh.Positions(), count),  ArrayOf(NORMAL, mesh.Normals(), count),
        ArrayOf(COLOR, mesh.Colors(), count),        ArrayOf(UV, mesh.Uvs(), count),
        ArrayOf(SECOND_UV, mesh.SecondUvs(), count),
    };
    BindArrays(mesh._gpuVertices, arrays);
}

void MeshBinding::BindPosed(const PosedVertices& posed) {
    const std::size_t count = posed.positions.size();
    const VertexArray arrays[] = {ArrayOf(POSITION, posed.positions, count), ArrayOf(NORMAL, posed.normals, count)};
    BindArrays(posed.gpu, arrays);
}

void MeshBinding::BindIndices(const Mesh& mesh) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh._gpuIndices.Name());
    if (!mesh._gpuIndices.TakeStale()) {
        return;
    }
    std::size_t size = 0;
    mesh._verticesNeeded.clear();
    for (const std::vector<VertexIndex>& indices : mesh._data.subMeshes) {
        size += std::span(indices).size_bytes();
        // The highest index plus one: a submesh that uses vertices 0 to 7 needs 8. `DrawMesh`
        // skips a submesh that needs more than the mesh has.
        mesh._verticesNeeded.push_back(indices.empty() ? 0 : std::ranges::max(indices) + 1);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);

    std::size_t offset = 0;
    for (const std::span<const VertexIndex> indices : mesh._data.subMeshes) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, indices.size_bytes(), indices.data());
        offset += indices.size_bytes();
    }
}

void MeshBinding::DrawQuads(const DrawCall& call) {
    const QuadBatch& quads = *call.quads;
    glBindBuffer(GL_ARRAY_BUFFER, quads._gpu.Name());
    if (quads._gpu.TakeStale()) {
        const std::span vertices(quads.Vertices());
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
    }
    // Moving the pointers instead of the indices lets one index buffer that counts from 0 serve
    // any range: quad 10 starts at vertex 40.
    const std::size_t start = call.firstQuad * 4 * sizeof(QuadVertex);
    PointAt(POSITION, start + offsetof(QuadVertex, position), sizeof(QuadVertex));
    PointAt(UV, start + offsetof(QuadVertex, uv), sizeof(QuadVertex));
    PointAt(COLOR, start + offsetof(QuadVertex, color), sizeof(QuadVertex));
    Omit(NORMAL);
    Omit(SECOND_UV);

    BindQuadIndices(call.quadCount);
    glDrawElements(GL_TRIANGLES, call.quadCount * INDICES_PER_QUAD, GL_UNSIGNED_INT, nullptr);
}

void MeshBinding::BindQuadIndices(int quadCount) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices.Name());
    if (!_quadIndices.TakeStale() && quadCount <= _quadCapacity) {
        return;
    }
    // Rounding up to a power of two spares a slowly growing batch a rebuild each time: 1500 quads
    // make room for 2048, and fewer than 1024 still get 1024.
    _quadCapacity = static_cast<int>(std::bit_ceil(std::max<unsigned>(quadCount, LEAST_QUAD_CAPACITY)));
    std::vector<GLuint> indices;
    for (int quad = 0; quad < _quadCapacity; ++quad) {
        for (const GLuint corner : QUAD_CORNERS) {
            indices.push_back(quad * 4 + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

}  // namespace engine
