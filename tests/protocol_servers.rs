//! Requests built from the derived types of `examples/protocols/`, sent to MIT Kerberos' KDC,
//! OpenLDAP's slapd and net-snmp's agent, and their answers read back through the same types.
//! The servers are the ones that `scripts/interop.sh` starts (after its own clients have run), so
//! the tests are ignored in a plain `cargo test`; the script runs them with `--ignored`.

#[path = "../examples/protocols/kerberos.rs"]
mod kerberos;
#[path = "../examples/protocols/ldap.rs"]
mod ldap;
#[path = "../examples/protocols/snmp.rs"]
mod snmp;

use std::io::{Read, Write};
use std::net::{TcpStream, UdpSocket};
use std::time::Duration;

use quarn::asn1::{
    BitStringRef, DateTime, GeneralStringRef, GeneralizedTime, ObjectIdentifier, OctetStringRef,
};
use quarn::{Decode, Encode};

const TIMEOUT: Duration = Duration::from_secs(5);
/// No answer here comes near this; a length beyond it is a framing fault, not a big answer.
const LARGEST_ANSWER: usize = 1 << 20;

/// The server's address: the script's first port (`QUARN_INTEROP_PORT`) plus `offset`.
fn address(offset: u16) -> String {
    let base: u16 = std::env::var("QUARN_INTEROP_PORT").map_or(38400, |port| port.parse().unwrap());
    format!("127.0.0.1:{}", base + offset)
}

fn connect(offset: u16) -> TcpStream {
    let stream = TcpStream::connect(address(offset))
        .unwrap_or_else(|err| panic!("{}: {err}", address(offset)));
    stream.set_read_timeout(Some(TIMEOUT)).unwrap();
    stream
}

fn octets(bytes: &[u8]) -> OctetStringRef<'_> {
    OctetStringRef::new(bytes).unwrap()
}

mod kerberos_kdc {
    use super::kerberos::*;
    use super::*;

    const REALM: &str = "QUARN.TEST";

    fn text(text: &str) -> GeneralStringRef<'_> {
        GeneralStringRef::new(text).unwrap()
    }

    fn principal<'a>(name_type: i32, names: &[&'a str]) -> PrincipalName<'a> {
        PrincipalName {
            name_type,
            name_string: names.iter().map(|name| text(name)).collect(),
        }
    }

    /// Sends an AS-REQ without pre-authentication for `client` over TCP, where a four-byte length
    /// goes before each message, and gives the answer's bytes.
    fn ask_for_ticket(client: &str) -> Vec<u8> {
        let till = GeneralizedTime::from_date_time(DateTime::new(2037, 1, 1, 0, 0, 0).unwrap());
        let request = AsReq {
            pvno: 5,
            msg_type: 10,
            padata: None,
            req_body: KdcReqBody {
                // forwardable, renewable-ok
                kdc_options: BitStringRef::new(0, &[0x40, 0x00, 0x00, 0x10]).unwrap(),
                cname: Some(principal(1, &[client])),
                realm: text(REALM),
                sname: Some(principal(2, &["krbtgt", REALM])),
                from: None,
                till,
                rtime: None,
                nonce: 0x5155_4152,
                etype: vec![18, 17],
                addresses: None,
                enc_authorization_data: None,
                additional_tickets: None,
            },
        }
        .to_der()
        .unwrap();
        let mut kdc = connect(0);
        kdc.write_all(&u32::try_from(request.len()).unwrap().to_be_bytes())
            .unwrap();
        kdc.write_all(&request).unwrap();
        let mut length = [0; 4];
        kdc.read_exact(&mut length).unwrap();
        let length = usize::try_from(u32::from_be_bytes(length)).unwrap();
        assert!(length <= LARGEST_ANSWER, "an answer of {length} bytes");
        let mut answer = vec![0; length];
        kdc.read_exact(&mut answer).unwrap();
        answer
    }

    #[test]
    #[ignore = "needs the servers that scripts/interop.sh starts"]
    fn a_known_principal_gets_a_ticket_and_others_the_errors_they_call_for() {
        let answer = ask_for_ticket("alice");
        let KerberosMessage::AsRep(reply) = KerberosMessage::from_der(&answer).unwrap() else {
            panic!("not an AS-REP: {answer:02x?}");
        };
        assert_eq!((reply.pvno, reply.msg_type), (5, 11));
        assert_eq!(reply.crealm.as_str(), REALM);
        assert_eq!(reply.cname, principal(1, &["alice"]));
        assert_eq!(reply.ticket.sname, principal(2, &["krbtgt", REALM]));
        assert_eq!(reply.enc_part.etype, 18, "the first etype asked for");

        // bob must pre-authenticate: the KDC says how, with the salt for his key.
        let answer = ask_for_ticket("bob");
        let KerberosMessage::KrbError(error) = KerberosMessage::from_der(&answer).unwrap() else {
            panic!("not a KRB-ERROR: {answer:02x?}");
        };
        assert_eq!(error.error_code, 25, "KDC_ERR_PREAUTH_REQUIRED");
        let methods = MethodData::from_der(error.e_data.unwrap().as_bytes()).unwrap();
        let etype_info = methods
            .iter()
            .find(|method| method.padata_type == 19)
            .unwrap();
        let entries = EtypeInfo2::from_der(etype_info.padata_value.as_bytes()).unwrap();
        assert_eq!(entries[0].etype, 18);
        assert!(
            methods.iter().any(|method| method.padata_type == 2),
            "PA-ENC-TIMESTAMP offered"
        );

        let answer = ask_for_ticket("nobody");
        let KerberosMessage::KrbError(error) = KerberosMessage::from_der(&answer).unwrap() else {
            panic!("not a KRB-ERROR: {answer:02x?}");
        };
        assert_eq!(error.error_code, 6, "KDC_ERR_C_PRINCIPAL_UNKNOWN");
        assert_eq!(error.cname, Some(principal(1, &["nobody"])));
    }
}

mod ldap_server {
    use super::ldap::*;
    use super::*;

    const SUFFIX: &[u8] = b"dc=quarn,dc=test";

    struct Connection {
        stream: TcpStream,
        next_id: u32,
    }

    impl Connection {
        fn open() -> Self {
            Self {
                stream: connect(10),
                next_id: 1,
            }
        }

        fn send(&mut self, protocol_op: ProtocolOp<'_>) -> u32 {
            let message_id = self.next_id;
            self.next_id += 1;
            let message = LdapMessage {
                message_id,
                protocol_op,
                controls: None,
            };
            self.stream.write_all(&message.to_der().unwrap()).unwrap();
            message_id
        }

        /// The next message's bytes: one BER value of definite length, read by its header.
        fn receive(&mut self) -> Vec<u8> {
            let mut header = vec![0; 2];
            self.stream.read_exact(&mut header).unwrap();
            let length = match header[1] {
                short if short < 0x80 => usize::from(short),
                long => {
                    let mut bytes = vec![0; usize::from(long & 0x7f)];
                    assert!(bytes.len() <= 4, "a length of {} bytes", bytes.len());
                    self.stream.read_exact(&mut bytes).unwrap();
                    header.extend_from_slice(&bytes);
                    bytes
                        .iter()
                        .fold(0, |length, byte| length << 8 | usize::from(*byte))
                }
            };
            assert!(length <= LARGEST_ANSWER, "a message of {length} bytes");
            let mut message = header;
            let start = message.len();
            message.resize(start + length, 0);
            self.stream.read_exact(&mut message[start..]).unwrap();
            message
        }

        fn bind(&mut self, name: &[u8], password: &[u8]) -> ResultCode {
            let id = self.send(ProtocolOp::BindRequest(BindRequest {
                version: 3,
                name: octets(name),
                authentication: AuthenticationChoice::Simple(octets(password)),
            }));
            let answer = self.receive();
            let message = LdapMessage::from_der(&answer).unwrap();
            assert_eq!(message.message_id, id);
            let ProtocolOp::BindResponse(response) = message.protocol_op else {
                panic!("not a bind response: {message:?}");
            };
            response.result_code
        }
    }

    #[test]
    #[ignore = "needs the servers that scripts/interop.sh starts"]
    fn a_bind_succeeds_and_a_search_finds_the_entries_left() {
        let mut ldap = Connection::open();
        let admin = b"cn=admin,dc=quarn,dc=test";
        assert_eq!(
            ldap.bind(admin, b"wrong-password"),
            ResultCode::InvalidCredentials
        );
        assert_eq!(ldap.bind(admin, b"admin-password"), ResultCode::Success);

        let id = ldap.send(ProtocolOp::SearchRequest(SearchRequest {
            base_object: octets(SUFFIX),
            scope: Scope::WholeSubtree,
            deref_aliases: DerefAliases::Never,
            size_limit: 100,
            time_limit: 10,
            types_only: false,
            filter: Filter::Present(octets(b"objectClass")),
            attributes: vec![octets(b"uid")],
        }));
        let (mut found, mut references) = (Vec::new(), Vec::new());
        // One answer per entry or reference and one to end the search; the size limit bounds them.
        for _ in 0..=100 {
            let answer = ldap.receive();
            let message = LdapMessage::from_der(&answer).unwrap();
            assert_eq!(message.message_id, id);
            match message.protocol_op {
                ProtocolOp::SearchResEntry(entry) => {
                    found.push(String::from_utf8(entry.object_name.as_bytes().to_vec()).unwrap());
                }
                ProtocolOp::SearchResRef(uris) => references.extend(
                    uris.iter()
                        .map(|uri| String::from_utf8(uri.as_bytes().to_vec()).unwrap()),
                ),
                ProtocolOp::SearchResDone(done) => {
                    assert_eq!(done.result_code, ResultCode::Success);
                    break;
                }
                other => panic!("not a search answer: {other:?}"),
            }
        }
        found.sort();
        // What the script's clients added, renamed and deleted leaves these.
        assert_eq!(
            found,
            [
                "dc=quarn,dc=test",
                "ou=people,dc=quarn,dc=test",
                "uid=alice,ou=people,dc=quarn,dc=test"
            ]
        );
        // The referral object is not an entry of the search but a reference to go on elsewhere,
        // its scope filled in.
        assert_eq!(
            references,
            ["ldap://ldap.example.invalid/ou=elsewhere,dc=quarn,dc=test??sub"]
        );
        ldap.send(ProtocolOp::UnbindRequest(quarn::asn1::Null));
    }
}

mod snmp_agent {
    use super::snmp::*;
    use super::*;

    const SYS_DESCR: &str = "1.3.6.1.2.1.1.1.0";

    fn get(version: u8, name: &str) -> Vec<u8> {
        let oid: ObjectIdentifier = name.parse().unwrap();
        let request = Message {
            version,
            community: octets(b"public"),
            data: Pdus::GetRequest(Pdu {
                request_id: 0x2707,
                error_status: ErrorStatus::NoError,
                error_index: 0,
                variable_bindings: vec![VarBind {
                    name: oid,
                    value: VarBindValue::UnSpecified(quarn::asn1::Null),
                }],
            }),
        }
        .to_der()
        .unwrap();
        let socket = UdpSocket::bind("127.0.0.1:0").unwrap();
        socket.set_read_timeout(Some(TIMEOUT)).unwrap();
        socket.send_to(&request, address(20)).unwrap();
        let mut answer = vec![0; 65536];
        let length = socket.recv(&mut answer).unwrap();
        answer.truncate(length);
        answer
    }

    #[test]
    #[ignore = "needs the servers that scripts/interop.sh starts"]
    fn the_agent_answers_a_get_of_sys_descr_in_both_versions() {
        for version in [0, 1] {
            let answer = get(version, SYS_DESCR);
            let message = Message::from_der(&answer).unwrap();
            assert_eq!(message.version, version);
            let Pdus::Response(response) = message.data else {
                panic!("not a response: {message:?}");
            };
            assert_eq!(response.request_id, 0x2707);
            assert_eq!(response.error_status, ErrorStatus::NoError);
            let [binding] = &response.variable_bindings[..] else {
                panic!("not one binding: {response:?}");
            };
            assert_eq!(binding.name.to_string(), SYS_DESCR);
            let description = SimpleSyntax::String(octets(b"quarn interop agent"));
            assert_eq!(
                binding.value,
                VarBindValue::Value(ObjectSyntax::Simple(description))
            );
        }

        // Version 1 has no exceptions: a name the agent lacks is an error of the whole request.
        let message = get(0, "1.3.6.1.2.1.1.99.0");
        let Pdus::Response(response) = Message::from_der(&message).unwrap().data else {
            panic!("not a response");
        };
        assert_eq!(
            (response.error_status, response.error_index),
            (ErrorStatus::NoSuchName, 1)
        );
    }
}
