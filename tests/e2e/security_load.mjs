// Clients that try to hold the studio's workers: sockets that send a request's head a few bytes
// at a time and never finish it, and long polls for a version that does not come. Shared by the
// test that a command is still answered and by the benchmark that times it.

import net from 'node:net';
import http from 'node:http';

// Opens `slow` trickling sockets and `polls` long polls; resolves once all are connected.
export async function holdWorkers(url, token, { slow = 20, polls = 20 } = {}) {
  const sockets = [];
  const requests = [];
  const connected = [];
  for (let i = 0; i < slow; ++i) {
    const socket = net.connect(Number(url.port), '127.0.0.1');
    socket.on('error', () => {});
    connected.push(new Promise((resolve) => socket.on('connect', resolve)));
    socket.write(`GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:${url.port}\r\nX-Slow: `);
    const trickle = setInterval(() => socket.write('a'), 1000);
    socket.on('close', () => clearInterval(trickle));
    sockets.push(socket);
  }
  const version = JSON.parse(await get(url, token, '/api/state')).version;
  for (let i = 0; i < polls; ++i) {
    const request = http.get({ host: '127.0.0.1', port: url.port,
                               path: `/api/state?after=${version + 1000}`,
                               headers: { 'X-Studio-Token': token }, agent: false });
    request.on('error', () => {});
    request.on('response', (response) => response.resume());
    connected.push(new Promise((resolve) => request.on('socket', (s) => s.on('connect', resolve))));
    requests.push(request);
  }
  await Promise.all(connected);
  return {
    release() {
      for (const socket of sockets) socket.destroy();
      for (const request of requests) request.destroy();
    },
  };
}

function get(url, token, path) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: url.port, path, headers: { 'X-Studio-Token': token },
               agent: false }, (response) => {
      let body = '';
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => resolve(body));
    }).on('error', reject);
  });
}
