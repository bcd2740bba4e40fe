# Entry points: `make run` and `make test` (both install what is missing first).
BUILD_DIR    ?= build
SAN_DIR      ?= build-sanitize
FUZZ_DIR     ?= build-fuzz
JOBS         ?= $(shell nproc)
FUZZ_SECONDS ?= 600
PREFIX       ?= /usr/local

PACKAGES := build-essential cmake qt6-base-dev qt6-charts-dev qt6-pdf-dev libqt6sql6-sqlite libqt6opengl6-dev libgl-dev libxkbcommon-dev libvulkan-dev libssl-dev zlib1g-dev \
            fonts-dejavu-core fonts-noto-color-emoji clang libclang-rt-dev \
            desktop-file-utils appstream

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run install package test test-release test-sanitize bench fuzz format clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ -z "$$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial -e auxfiles)" ]; then $(SUDO) apt-get update; fi; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

# The benchmarks share the Release build; set here, so that a `make bench` before does not leave them in `make test`.
build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_COMPILER=g++
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	$(BUILD_DIR)/bin/Varnholt

install: build
	cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The .deb lands in the build folder.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

test: test-release test-sanitize

test-release: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Built with Clang, while the Release tree is built with GCC: two compilers see every change.
test-sanitize: deps
	cmake -S . -B $(SAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DVARNHOLT_SANITIZE=ON -DVARNHOLT_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(SAN_DIR) -j$(JOBS)
	cd $(SAN_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_BUILD_BENCH=ON
	cmake --build $(BUILD_DIR) -j$(JOBS)
	@for b in $$(find $(BUILD_DIR)/bench -maxdepth 1 -type f -perm -u+x -name 'bench_*' | sort); do \
	  echo "== $$b"; $$b || exit 1; \
	done

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNHOLT_FUZZ=ON \
	  -DVARNHOLT_BUILD_TESTS=OFF -DVARNHOLT_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) --target fuzz_parsereplay fuzz_storereader -j$(JOBS)
	fuzz/run.sh $(FUZZ_DIR)/fuzz/fuzz_parsereplay $(FUZZ_SECONDS) fuzz/seeds
	fuzz/run.sh $(FUZZ_DIR)/fuzz/fuzz_storereader $(FUZZ_SECONDS) fuzz/seeds-store

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) $(FUZZ_DIR)
