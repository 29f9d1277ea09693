BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run clean

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The tax module on the demo data folder (made on the first run); its settings, menu entry and
# file type stay in the demo folder, so a run never touches the user's own.
DEMO ?= $(abspath $(BUILD))/demo
run: build
	@KV_REGISTRY_DIR=$(DEMO)/registry KV_WINDOWS_DIR=$(DEMO)/windows $(BUILD)/program/kvdemo $(DEMO)
	@KV_REGISTRY_DIR=$(DEMO)/registry KV_WINDOWS_DIR=$(DEMO)/windows KV_DESKTOP_DIR=$(DEMO)/desktop $(BUILD)/program/Kvskat09 /O=DEM /K=$(DEMO)/2009/10002.9D1 /W=4

clean:
	rm -rf $(BUILD)
