//! Decodes an SNMPv2c message (RFC 1157, RFC 3416) with types made by the derives alone and prints
//! its variable bindings with their APPLICATION-tagged types.
//!
//! ```text
//! cargo run --example snmp                  # the embedded sample, a response made by pyasn1
//! cargo run --example snmp -- message.der   # one SNMPv2c message, such as a UDP payload
//! ```

#[path = "../protocols/driver.rs"]
mod driver;
#[path = "../protocols/snmp.rs"]
mod snmp;

use std::fmt::Write as _;
use std::process::ExitCode;

use quarn::{Decode, Encode};

use snmp::{Message, Pdus, Value};

const SAMPLE: &[u8] = include_bytes!("../../tests/data/protocols/snmp-response.der");

fn value(value: &Value<'_>) -> String {
    match value {
        Value::Integer(n) => format!("INTEGER {n}"),
        Value::String(s) => format!("OCTET STRING {:?}", String::from_utf8_lossy(s.as_bytes())),
        Value::ObjectId(oid) => format!("OBJECT IDENTIFIER {oid}"),
        Value::IpAddress(a) => {
            let parts: Vec<String> = a.as_bytes().iter().map(u8::to_string).collect();
            format!("IpAddress {}", parts.join("."))
        }
        Value::Counter32(n) => format!("Counter32 {n}"),
        Value::Unsigned32(n) => format!("Unsigned32 {n}"),
        Value::TimeTicks(n) => format!("TimeTicks {n} ({} s)", n / 100),
        Value::Opaque(o) => format!("Opaque, {} bytes", o.as_bytes().len()),
        Value::Counter64(n) => format!("Counter64 {n}"),
        Value::Unspecified(_) => "unSpecified".to_owned(),
        Value::NoSuchObject(_) => "noSuchObject".to_owned(),
        Value::NoSuchInstance(_) => "noSuchInstance".to_owned(),
        Value::EndOfMibView(_) => "endOfMibView".to_owned(),
    }
}

fn describe(der: &[u8]) -> quarn::Result<(String, Vec<u8>)> {
    let message = Message::from_der(der)?;
    let (kind, request_id, bindings) = match &message.data {
        Pdus::GetRequest(pdu) => ("get-request", pdu.request_id, &pdu.variable_bindings),
        Pdus::GetNextRequest(pdu) => ("get-next-request", pdu.request_id, &pdu.variable_bindings),
        Pdus::Response(pdu) => ("response", pdu.request_id, &pdu.variable_bindings),
        Pdus::SetRequest(pdu) => ("set-request", pdu.request_id, &pdu.variable_bindings),
        Pdus::GetBulkRequest(bulk) => {
            ("get-bulk-request", bulk.request_id, &bulk.variable_bindings)
        }
        Pdus::InformRequest(pdu) => ("inform-request", pdu.request_id, &pdu.variable_bindings),
        Pdus::SnmpV2Trap(pdu) => ("snmpV2-trap", pdu.request_id, &pdu.variable_bindings),
        Pdus::Report(pdu) => ("report", pdu.request_id, &pdu.variable_bindings),
    };
    let mut report = format!(
        "SNMPv2c {kind}, community {:?}, request {request_id}",
        String::from_utf8_lossy(message.community.as_bytes())
    );
    for binding in bindings {
        let _ = write!(report, "\n  {} = {}", binding.name, value(&binding.value));
    }
    Ok((report, message.to_der()?))
}

fn main() -> ExitCode {
    driver::main(
        "snmp",
        "an SNMPv2c message",
        ("snmp-response.der", SAMPLE),
        describe,
    )
}
